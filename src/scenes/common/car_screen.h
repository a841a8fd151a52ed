#pragma once

#include "data/cardata.h"
#include "scenes/common/coin_readout.h"
#include "scenes/common/screen.h"
#include "ui/car_view.h"

#include <functional>
#include <memory>
#include <string_view>

namespace game {

/// What the garage, the dealer, the workshop and the painter have in common: the car records, one car on
/// show, a title with the coins under it, and the same margins.
class CarScreen : public Screen {
protected:
    static constexpr float kMargin = 8;
    static constexpr Size kButtonSize{280, 56};
    /// Of the rooms' pictures, which are centred on the screen's height. The bars hide what they leave bare.
    static constexpr float kRoomHeight = 629;

    CarScreen(Context& context, std::string_view music);

    const CarList& cars() const { return cars_; }
    /// Changes the car list and saves it.
    void changeCars(const std::function<void(CarList&)>& change);
    const CarModel& model(int id) const { return catalogue_.generalinfo[id]; }

    /// A picture flush with the screen's right edge.
    void addBackdrop(std::string_view path, Size size);
    /// The title bar and the coin readout.
    void addHeader(std::string_view title);
    /// The bar along the bottom, from `left` on. Gives the room that it has for text.
    Rect addFooter(float left);
    /// A footer with a car's name in its middle.
    Text& addNameFooter(float left, int id);
    /// Where the room begins, under the title bar.
    float roomTop() const { return screen().top + kTitleBar.size.height + kMargin; }
    /// Where it ends, above the footer.
    float roomBottom() const;
    /// Where the bottom edge of a body rests in a room.
    float floorY() const;

    void addCar(int id, Vec2 stand, CarView::Wheels wheels);
    void showCar(int id);
    CarView& car() { return *car_; }
    /// A labelled button on the floor, under a car that stands at `x`.
    Button& addButtonUnderCar(std::string_view id, std::string_view label, float x, float width);
    /// A labelled button that slides in from the left.
    Button& addSideButton(std::string_view id, std::string_view label, Vec2 centre,
                          engine::Milliseconds time);

    /// Takes the price off the coins, saves them and shows what is left.
    void pay(Coins price);
    void showCoins(Coins coins) { cointxtGlobal_->show(coins); }

private:
    CarList cars_;
    CarCatalogue catalogue_;
    std::unique_ptr<CarView> car_;
    CoinReadout* cointxtGlobal_ = nullptr; ///< The coin readout.
};

} // namespace game
