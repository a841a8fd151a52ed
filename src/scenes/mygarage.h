#pragma once

#include "scenes/common/car_browser.h"

namespace game {

/// The player's own cars, and the only place where the driven car is chosen.
class GarageScreen final : public CarBrowser {
public:
    explicit GarageScreen(Context& context) : CarBrowser(context, music::kGarage) {}

    void create() override;

private:
    bool offers(int id) const override { return cars().generalinfo[id].izbought; }
    void describeCar() override;

    void addButtons();
    void garageButtonFunction(Button& button);
    void chooseCar();

    Text* name_ = nullptr;
    Image* drivenMarker_ = nullptr;
    Button* chooseButton_ = nullptr;
};

} // namespace game
