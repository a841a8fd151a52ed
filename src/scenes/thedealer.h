#pragma once

#include "scenes/common/car_browser.h"
#include "scenes/common/stat_panel.h"

namespace game {

/// Every car in the game, with its figures and its price. A bought car joins the garage, but is not yet the
/// driven one.
class DealerScreen final : public CarBrowser {
public:
    explicit DealerScreen(Context& context) : CarBrowser(context, music::kDealer) {}

    void create() override;

private:
    bool offers(int) const override { return true; }
    void describeCar() override;

    void addStats();
    void addPriceTag();
    void addButtons();
    void dealerButtonFunction(Button& button);
    void buyCar();
    bool ownsShownCar() const { return cars().generalinfo[shownCar()].izbought; }

    StatPanel* stats_ = nullptr;
    Text* name_ = nullptr;
    Text* price_ = nullptr;
    Button* buyButton_ = nullptr;
};

} // namespace game
