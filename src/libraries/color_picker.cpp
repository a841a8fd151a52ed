/*
 * Builds a colour picker from shapes and turns touches on it into a colour. Touch positions become
 * shares of the square's side; the square's share goes to cursorPlace_, the bar's becomes hue_,
 * and updatePickedColor combines the two into picked_. show sets the same state from a given
 * colour but leaves picked_ alone. All sizes derive from side_, which is fixed at construction.
 */
#include "libraries/color_picker.h"

#include "engine/stage.h"
#include "libraries/color_choice.h"

#include <algorithm>

namespace game {
namespace {

using engine::Axis;
using engine::Touch;
using engine::TouchPhase;
using engine::TouchReply;

// In sides of the square.
constexpr Size kPanelSize{1.45F, 1.15F};
constexpr Vec2 kPanelCentre{0.095F, 0.015F};
constexpr Vec2 kSquareCentre{0.5F, 0.5F};
constexpr Size kCursorSize{1.0F / 15, 1.0F / 15};
constexpr float kBarX = 0.65F;
constexpr Size kStripSize{0.15F, 1.0F / kHueStrips};
constexpr Size kBarNodeSize{0.16F, 0.03F};
constexpr float kMarkerOutline = 1.0F / 80;

constexpr Color kPanelGrey = Color::grey(0.85F);
constexpr float kBottomMargin = 10;

float sideOn(const ScreenMetrics& screen)
{
    return 0.4F * std::min(screen.acw, screen.ach);
}

} // namespace

ColorPicker::ColorPicker(engine::Stage& stage, SharedState::PickedColor& picked)
    : Chainable(stage), picked_(picked), side_(sideOn(stage.screen())), scope_(stage.scheduler())
{
    // The order sets the stacking: the panel goes in first and so lies behind the controls.
    addPanel();
    addSquare();
    addHueBar();
}

float ColorPicker::columnWidth(const ScreenMetrics& screen)
{
    // In sides: the column is 1.45 + 0.19 = 1.64 wide. show puts the origin at 0.725 and the
    // panel's centre at 0.82, so the panel spans 0.095 to 1.545 and leaves 0.095 on both sides.
    return (kPanelSize.width + 2 * kPanelCentre.x) * sideOn(screen);
}

void ColorPicker::show(Color start)
{
    pickedAlpha_ = start.a;
    placeFromColor(start);

    const ScreenMetrics& screen = stage().screen();
    const Size panel = kPanelSize * side_;
    setX(screen.left + panel.width / 2);
    // x is set at once and y alone is animated, so the picker slides in vertically.
    scope_.transition(*this, {.time = 500ms, .y = screen.bottom - panel.height / 2 - kBottomMargin});
}

void ColorPicker::addPanel()
{
    // Consumes touches that land between the controls, so they do not reach what lies behind the
    // picker.
    add<Shape>(kPanelSize * side_, kPanelGrey)
        .rounded(side_ / 5)
        .stroked(engine::kBlack.withAlpha(0.6F), side_ * 0.02F)
        .at(kPanelCentre * side_)
        .onTouch([](const Touch&) { return TouchReply::Consume; });
}

void ColorPicker::addSquare()
{
    const Size size{side_, side_};
    square_ = &add<Shape>(size, engine::kWhite).withId("colorsquare");
    square_->onTouch([this](const Touch& touch) { return onSquareTouch(touch); });
    // White to black, multiplied over the white-to-hue gradient beneath, shows the colours that
    // shadeAt computes.
    add<Shape>(size, engine::kWhite)
        .gradient(Axis::Vertical, engine::kWhite, engine::kBlack)
        .blended(engine::Blend::Multiply);
    cursor_ = &add<Shape>(kCursorSize * side_, engine::kClear)
                   .rounded(kCursorSize.width * side_ / 2)
                   .stroked(kPanelGrey, kMarkerOutline * side_);
}

void ColorPicker::addHueBar()
{
    for (std::size_t strip = 0; strip < kHueStrips; ++strip) {
        // The strip's middle: strip 0 gives 0.5 / 6, about 0.083, which lies 0.417 sides above the
        // origin.
        const float place = (static_cast<float>(strip) + 0.5F) * kStripSize.height;
        add<Shape>(kStripSize * side_, engine::kWhite)
            .gradient(Axis::Vertical, kHueStops.at(strip), kHueStops.at(strip + 1))
            .at(Vec2{kBarX, place - kSquareCentre.y} * side_)
            .onTouch([this](const Touch& touch) { return onHueBarTouch(touch); });
    }
    barNode_ = &add<Shape>(kBarNodeSize * side_, engine::kWhite.withAlpha(0.5F))
                    .stroked(engine::kWhite, kMarkerOutline * side_)
                    .at(kBarX * side_, 0)
                    .withId("huemarker");
}

TouchReply ColorPicker::onSquareTouch(const Touch& touch)
{
    // Moved leaves the flag as it is, so a finger that came down elsewhere and slid onto the
    // square does not drag the cursor.
    if (touch.phase != TouchPhase::Moved)
        squareTouched_ = !touch.lifted();
    if (squareTouched_)
        moveCursor(placeOf(touch));
    if (squareTouched_ || touch.lifted())
        updatePickedColor();
    return squareTouched_ ? TouchReply::Hold : TouchReply::Consume;
}

TouchReply ColorPicker::onHueBarTouch(const Touch& touch)
{
    if (touch.phase != TouchPhase::Moved)
        barTouched_ = !touch.lifted();
    const float place = placeOf(touch).y;
    if (barTouched_ || touch.lifted())
        moveBarNode(place);
    // On a lift the hue and the picked colour stay as the last event left them.
    if (!barTouched_)
        return TouchReply::Consume;

    takeHue(place);
    updatePickedColor();
    return TouchReply::Hold;
}

Vec2 ColorPicker::placeOf(const Touch& touch) const
{
    // Undoing the picker's own transform gives a point measured from the square's centre. A finger
    // half a side to the left and a quarter below it gives (0, 0.75). The clamp matters because a
    // held finger keeps reporting from beyond the edges.
    const Vec2 place = toStage().undo(touch.position) * (1 / side_) + kSquareCentre;
    return {std::clamp(place.x, 0.0F, 1.0F), std::clamp(place.y, 0.0F, 1.0F)};
}

void ColorPicker::placeFromColor(Color color)
{
    // A grey has no hue of its own: mid grey gives bar 0, hence red, and the square's place (0,
    // 0.5).
    const ColorChoice choice = choiceOf(color);
    takeHue(choice.bar);
    moveBarNode(choice.bar);
    moveCursor(choice.square);
}

void ColorPicker::moveCursor(Vec2 place)
{
    cursorPlace_ = place;
    cursor_->at((place - kSquareCentre) * side_);
}

void ColorPicker::moveBarNode(float place)
{
    // Keeps the marker inside the bar's ends: place 0 is drawn at 0.015. The hue is still taken
    // from the unclamped place.
    constexpr float kInset = kBarNodeSize.height / 2;
    barNode_->setY((std::clamp(place, kInset, 1 - kInset) - kSquareCentre.y) * side_);
}

void ColorPicker::takeHue(float place)
{
    // hueAt gives nothing at place 1, which placeOf can return, so the previous hue stays.
    hue_ = hueAt(place).value_or(hue_);
    square_->gradient(Axis::Horizontal, engine::kWhite, hue_);
}

void ColorPicker::updatePickedColor()
{
    // With a red hue and the cursor at (0.5, 0.5), the mix (1, 0.5, 0.5) is halved to (0.5, 0.25,
    // 0.25).
    const Color color = shadeAt(cursorPlace_, hue_);
    picked_ = {color.r, color.g, color.b, pickedAlpha_};
}

} // namespace game
