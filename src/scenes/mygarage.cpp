/*
 * Lets the player look through the cars, choose the one to drive and leave for the race, workshop,
 * dealer or painter. describeCar brings the name, marker and choose button into line with the car
 * on show, and every button reports to garageButtonFunction.
 */
#include "scenes/mygarage.h"

#include "scenes/common/speaker.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace game {
namespace {

constexpr Size kMarkerSize{60, 60};
/// Clear of the tallest car, since the marker stays where it is.
constexpr float kMarkerRise = CarView::kTallest + kMarkerSize.height / 2;

/// A button of the column at the left.
struct WayOut {
    std::string_view id;
    // A pointer to member, so that the table can be constant while the text is looked up when the
    // buttons are made.
    Phrase GeneralTexts::*label;
    std::string_view scene;
    engine::Milliseconds slide;
};

constexpr auto kWaysOut = std::to_array<WayOut>({
    {"gotoRace", &GeneralTexts::mygaragerace, scene::kRaceKinds, 500ms},
    {"gotoWorkshop", &GeneralTexts::mygarageimprove, scene::kWorkshop, 700ms},
    {"gotoBuycar", &GeneralTexts::mygaragebuy, scene::kDealer, 900ms},
    {"gotoPaint", &GeneralTexts::thepaint, scene::kPainter, 1100ms},
});

} // namespace

void GarageScreen::create()
{
    addBackdrop("images/garage_new_background.jpg", {1440, kRoomHeight});
    addHeader(texts().mygaragetitle);
    view()
        .add<Speaker>("images/oswimer_garg.png", texts().mygaragebubble1)
        .at(screen().left + kMargin, roomTop());
    name_ = &addNameFooter(screen().left, cars().chosencar);
    drivenMarker_ =
        &view().add<Image>("images/red_arrow.png", kMarkerSize).at(stand() - Vec2{0, kMarkerRise});
    // Sets chooseButton_, which describeCar uses unchecked along with name_ and drivenMarker_, so
    // all three are ready before the browser is added.
    addButtons();
    addBrowser(cars().chosencar);
}

void GarageScreen::describeCar()
{
    // The marker and the choose button exclude each other: the car in use has the marker and
    // cannot be chosen again.
    const bool driven = cars().generalinfo[shownCar()].izused;
    drivenMarker_->setVisible(driven);
    chooseButton_->setVisible(!driven);
    name_->setText(model(shownCar()).name);
}

void GarageScreen::addButtons()
{
    const auto handler = [this](Button& button) { garageButtonFunction(button); };
    chooseButton_ = &addButtonUnderCar("chosethecar", texts().mygaragechose, stand().x, kButtonSize.width);
    onPress(*chooseButton_, handler);
    onPress(addBackArrow("gotoMenu"), handler);

    // The column shares out the height between the portrait and the footer.
    const float top = roomTop() + Speaker::kFrameSize.height + kMargin;
    // Starting half a pitch down leaves equal room at both ends: a height of 400 gives four
    // centres at 50, 150, 250 and 350.
    const float pitch = (roomBottom() - top) / kWaysOut.size();
    Vec2 centre{screen().left + kMargin + kButtonSize.width / 2, top + pitch / 2};
    for (const WayOut& way : kWaysOut) {
        onPress(addSideButton(way.id, texts().*way.label, centre, way.slide), handler);
        centre.y += pitch;
    }
}

void GarageScreen::garageButtonFunction(Button& button)
{
    // The choose button is known by its address and the column by its ids. Anything else counts as
    // the back arrow, so a new button needs its own case or a row in kWaysOut.
    if (&button == chooseButton_)
        chooseCar();
    else if (const auto* way = std::ranges::find(kWaysOut, button.id(), &WayOut::id); way != kWaysOut.end())
        flashAndGoTo(button, way->scene);
    else
        clickAndGoTo(scene::kMenu);
}

void GarageScreen::chooseCar()
{
    play(sound::kClick);
    changeCars([this](CarList& cars) { cars.choose(shownCar()); });
    // The same car stays on show, so its marker and button are refreshed here, after the list has
    // changed.
    describeCar();
}

} // namespace game
