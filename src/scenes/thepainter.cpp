/*
 * Tints the driven car with the picked colour in each frame and stores that colour once it is paid
 * for. The picker, the tint and the purchase meet in the shared paint state: pickedLook reads it
 * both for the preview and for the save, so the player gets the colour on show. Leaving without
 * paying changes nothing in the car list.
 */
#include "scenes/thepainter.h"

namespace game {
namespace {

constexpr Coins kPaintPrice = 100;
constexpr float kPaintButtonWidth = 340;
constexpr float kBandEdgeWidth = 4;

} // namespace

void PainterScreen::create()
{
    const Rect band =
        Rect::from({screen().left, screen().top}, {ColorPicker::columnWidth(screen()), screen().ach});
    // The middle of the space to the right of the picker's band, shared by the backdrop, the car
    // and the paint button.
    const float boothX = (band.right + screen().right) / 2;

    view().add<Image>("images/dravelisbg.png", Size{1040, kRoomHeight}).at(boothX, screen().cy);
    view().add<Shape>(band, kNight).stroked(kInk, kBandEdgeWidth);
    addHeader(texts().mypainttitle);
    painter_ = &view()
                    .add<Speaker>("images/draveli1.png", texts().mypaintbubble1)
                    .at(screen().left + 3 * kMargin, roomTop());
    addNameFooter(band.right, cars().chosencar);
    addCar(cars().chosencar, {boothX, floorY()}, CarView::Wheels::Plain);

    // Behind the back arrow, which it slides down past.
    picker_.reset(view().add<ColorPicker>(state().paint));
    picker_->show();
    scope().eachFrame([this] { tintCarFunction(); });

    addBackArrow("gotoMenu", [this] { painterButtonFunction(); });
    addButtonUnderCar("paintthecar", texts().mypaintbutton, boothX, kPaintButtonWidth).onRelease([this] {
        paintCarFunction();
    });
}

void PainterScreen::hide(Phase phase)
{
    Screen::hide(phase);
    // The picker is held apart from the other widgets and is released as soon as the screen starts
    // to leave.
    if (phase == Phase::Will)
        picker_.reset();
}

void PainterScreen::paintCarFunction()
{
    // Exactly 100 coins are enough, while 99 bring the refusal.
    if (player().coins < kPaintPrice) {
        play(sound::kRefusal);
        painter_->say(texts().mypaintbubble4);
        return;
    }
    play(sound::kCheer);
    painter_->say(texts().mypaintbubble2);
    saves().asOneSave([this] {
        pay(kPaintPrice);
        // The look is stored under the driven car's id, so other cars keep theirs.
        changeCars([this](CarList& cars) { cars.upgradelook[cars.chosencar] = pickedLook(); });
    });
}

CarLook PainterScreen::pickedLook() const
{
    const SharedState::PickedColor& picked = state().paint;
    return {picked.colorR, picked.colorG, picked.colorB};
}

} // namespace game
