/*
 * Builds the parts that car rooms share, around two records loaded in the constructor: the car
 * list and the catalogue. The footer's height decides where a room ends, and the floor line
 * decides where bodies and the buttons under them stand. `addCar` must run before `showCar` or
 * `car`, and `addHeader` before `pay` or `showCoins`, because they use pointers that are null
 * until then.
 */
#include "scenes/common/car_screen.h"

namespace game {
namespace {

constexpr float kFooterMargin = 24;
/// From a room picture's bottom edge up to a body's.
constexpr float kFloorDepth = 150;
/// From a body's bottom edge to the middle of the button under it.
constexpr float kButtonDrop = 58;

} // namespace

CarScreen::CarScreen(Context& context, std::string_view music)
    : Screen(context, music),
      cars_(saves().loadRecord<CarList>()),
      catalogue_(saves().loadRecord<CarCatalogue>())
{}

void CarScreen::changeCars(const std::function<void(CarList&)>& change)
{
    change(cars_);
    saves().saveRecord(cars_);
}

void CarScreen::addBackdrop(std::string_view path, Size size)
{
    view().add<Image>(path, size).anchored(engine::kRightEdge).at(screen().right, screen().cy);
}

void CarScreen::addHeader(std::string_view title)
{
    addTitleBar(view(), title);
    cointxtGlobal_ =
        &view().add<CoinReadout>(player().coins, engine::kTopRight).at(screen().right - kMargin, roomTop());
}

Rect CarScreen::addFooter(float left)
{
    // The bar's top comes to the screen's bottom less the bar's height, as `roomBottom` has
    // already left one margin above it.
    const Rect bar{left, roomBottom() + kMargin, screen().right, screen().bottom};
    addFrame(view(), kFooterBar, bar);
    return {bar.left + kFooterMargin, bar.top + kFooterBar.border, bar.right - kFooterMargin, bar.bottom};
}

Text& CarScreen::addNameFooter(float left, int id)
{
    const Rect room = addFooter(left);
    return view().add<Text>(model(id).name, lettering(24)).at(room.centre());
}

float CarScreen::roomBottom() const
{
    return screen().bottom - kFooterBar.size.height - kMargin;
}

float CarScreen::floorY() const
{
    // For a room 629 high this is 164.5 below the screen's centre: 314.5 down to the picture's
    // edge, less 150.
    return screen().cy + kRoomHeight / 2 - kFloorDepth;
}

void CarScreen::addCar(int id, Vec2 stand, CarView::Wheels wheels)
{
    car_ = std::make_unique<CarView>(view(), stand, wheels);
    showCar(id);
}

void CarScreen::showCar(int id)
{
    // The tint is read from the car list at each call. `changeCars` does not redraw the car, so a
    // new tint needs another call.
    car_->show(model(id), catalogue_.upgradelook[id], cars_.upgradelook[id].tint());
}

Button& CarScreen::addButtonUnderCar(std::string_view id, std::string_view label, float x, float width)
{
    return addLabelledButton(view(), id, label, {width, kButtonSize.height}).at(x, floorY() + kButtonDrop);
}

Button& CarScreen::addSideButton(std::string_view id, std::string_view label, Vec2 centre,
                                 engine::Milliseconds time)
{
    Button& button = addLabelledButton(view(), id, label, kButtonSize).at(centre);
    // The button must stand in its place by now, because `slideIn` takes the present position as
    // the one to arrive at.
    slideIn(button, Edge::Left, time);
    return button;
}

void CarScreen::pay(Coins price)
{
    changePlayer([price](PlayerRecord& player) { player.coins -= price; });
    // `changePlayer` has replaced the screen's record, so this reads the balance after the price
    // came off.
    showCoins(player().coins);
}

} // namespace game
