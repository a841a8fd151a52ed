#pragma once

#include "scenes/common/car_screen.h"

#include <optional>
#include <string_view>

namespace game {

/// A screen that shows a range of cars one at a time, with an arrow on either side. An arrow with no car
/// beyond it is dimmed. The press lock does not cover the arrows.
class CarBrowser : public CarScreen {
protected:
    using CarScreen::CarScreen;

    /// The car and its arrows. Calls `describeCar`, so whatever that changes must be there already.
    void addBrowser(int firstShown);
    int shownCar() const { return shown_; }
    /// The middle of the body's bottom edge.
    Vec2 stand() const;

    /// Whether the arrows stop at this car.
    virtual bool offers(int id) const = 0;
    /// Brings the rest of the screen in line with the shown car.
    virtual void describeCar() = 0;

private:
    enum class Way { Left = -1, Right = 1 };

    Button& addArrow(std::string_view id, std::string_view picture, Way way);
    std::optional<int> neighbour(Way way) const;
    void carArrowFunction(Way way);
    void refresh();

    int shown_ = 1;
    Button* leftArrow_ = nullptr;
    Button* rightArrow_ = nullptr;
};

} // namespace game
