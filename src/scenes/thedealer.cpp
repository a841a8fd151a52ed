/*
 * Shows the cars one at a time with their figures and price, and sells them. The browser base
 * class decides which car is shown, and describeCar brings the stats, the price tag and the buy
 * button into line with it. A purchase changes the coins and the car list in one save and then
 * calls describeCar again.
 */
#include "scenes/thedealer.h"

#include "scenes/common/speaker.h"

#include <string_view>

namespace game {
namespace {

constexpr std::string_view kGarageId = "gotoCars";
/// Low enough to pass under the coin readout.
constexpr Speaker::BubbleLayout kBubble{Speaker::kUsualBubble.size, CoinReadout::kHeight + 4};

} // namespace

void DealerScreen::create()
{
    addBackground(view(), "images/background_dealership_01.jpg");
    addBackdrop("images/background_dealership_02.jpg", {740, kRoomHeight});
    addStats();
    addHeader(texts().thedealertitle);
    // The speaker and the side button are placed from the bounds of the stats panel, so that panel
    // has to be built first.
    view()
        .add<Speaker>(picture::kUncleVarnis, texts().thedealerbubble1, kBubble)
        .at(stats_->bounds().right + kMargin, roomTop());
    addPriceTag();
    addButtons();
    // Comes last, because describeCar writes to the stats, the name, the price and the buy button,
    // which must all exist by then.
    addBrowser(1);
}

void DealerScreen::describeCar()
{
    const CarModel& shown = model(shownCar());
    // Dimming is only a look: a press still reaches buyCar, which answers with the refusal sound.
    buyButton_->setAlpha(ownsShownCar() ? kDimmed : 1);
    price_->setText(shown.price.withUnit());
    name_->setText(shown.name + " - ");
    // Both texts are anchored at their right edge. The price is set first, since its width decides
    // where the name has to end.
    name_->setX(price_->bounds().left);
    stats_->show(cars().generalinfo[shownCar()]);
}

void DealerScreen::addStats()
{
    const StatPanel::Stats stats{{{texts().thedealertopspeed, texts().thedealerkmh, 0.9},
                                  {texts().thedealerhorsepower, texts().thedealerhp, 0.3},
                                  {texts().thedealerweight, texts().thedealerkilos, 185000},
                                  {texts().thedealerhandle, "", 10.86}}};
    stats_ = &view().add<StatPanel>(stats).at(screen().left + kMargin, roomTop());
}

void DealerScreen::addPriceTag()
{
    const Rect room = addFooter(screen().left);
    const Vec2 end{room.right, room.centre().y};
    name_ = &view().add<Text>("", lettering(24)).anchored(engine::kRightEdge).at(end);
    price_ = &view().add<Text>("", lettering(24, kGold)).anchored(engine::kRightEdge).at(end);
}

void DealerScreen::addButtons()
{
    const auto handler = [this](Button& button) { dealerButtonFunction(button); };
    // The backing is added before the button so that it lies behind it, and is moved into place
    // once the button has a position.
    Shape& backing = addBacking(view(), kButtonSize);
    buyButton_ = &addButtonUnderCar("buythecar", texts().thedealerbuynow, stand().x, kButtonSize.width);
    backing.at(buyButton_->position());
    onPress(*buyButton_, handler);
    const Vec2 underStats{stats_->bounds().centre().x, buyButton_->y()};
    onPress(addSideButton(kGarageId, texts().thedealermygarage, underStats, 500ms), handler);
    onPress(addBackArrow("gotoMenu"), handler);
}

void DealerScreen::dealerButtonFunction(Button& button)
{
    if (&button == buyButton_)
        buyCar();
    else if (button.id() == kGarageId)
        flashAndGoTo(button, scene::kGarage);
    else
        clickAndGoTo(scene::kMenu);
}

void DealerScreen::buyCar()
{
    play(sound::kClick);
    const Coins price = model(shownCar()).price;
    // Coins equal to the price are enough. A car already owned is refused here too, which keeps
    // boughtcars from counting it twice.
    if (ownsShownCar() || player().coins < price) {
        play(sound::kRefusal);
        return;
    }
    play(sound::kPurchase);
    // Payment and ownership go into one save, so that neither is stored without the other.
    saves().asOneSave([&] {
        pay(price);
        changeCars([this](CarList& cars) {
            cars.boughtcars += 1;
            cars.generalinfo[shownCar()].izbought = true;
        });
    });
    describeCar();
}

} // namespace game
