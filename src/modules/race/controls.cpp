/*
 * Lays out the paddle, the pedal and the nitro button against the screen's edges and turns touches
 * into the handlers' actions. Paddle and pedal are only pictures: their touches land on larger
 * unseen areas, which also dim them. Button and bar keep no link to the bottle, so `show` has to
 * be called again whenever it changes.
 */
#include "modules/race/controls.h"

#include "engine/stage.h"
#include "modules/race/instruments.h"

#include <vector>

namespace game {
namespace {

using engine::ControlRole;
using engine::Touch;
using engine::TouchPhase;
using engine::TouchReply;

constexpr Size kPaddleSize{150, 162};
constexpr Size kPedalSize{88, 230};
// From the screen's side to each picture, and from its bottom to the paddle.
constexpr float kPaddleMargin = 40;
constexpr float kPedalMargin = 60;
constexpr float kPaddleRise = 20;
/// From the middle of the instruments' strip up to the pedal's.
constexpr float kPedalRise = kPedalSize.height / 2.6F;
constexpr float kHeldAlpha = 0.6F;

/// The nitro button sits in the round end of a pill that reaches in from beyond the screen's edge.
constexpr Size kNitroBaseSize{300, 120};
/// From where the paddle's top meets the screen's edge to the pill's centre.
constexpr Vec2 kNitroBaseOffset{-10, -110};
constexpr Size kNitroButtonSize{100, 100};
constexpr float kNitroBarHeight = 30;

/// An unseen area that works `control`, which dims while any finger is on it.
Shape& addHoldArea(Group& group, Rect area, Image& control, Action pressed, Action released)
{
    Shape& shape = group.add<Shape>(area, engine::kWhite).withAlpha(engine::kUnseen);
    // The list of fingers lives inside the callback, so each area keeps track of its own touches.
    shape.onTouch([&control, pressed = std::move(pressed), released = std::move(released),
                   fingers = std::vector<int>()](const Touch& touch) mutable {
        if (touch.phase == TouchPhase::Began) {
            fingers.push_back(touch.finger);
            control.setAlpha(kHeldAlpha);
            pressed();
            return TouchReply::Hold;
        }
        // Two fingers call `pressed` twice but `released` once: lifting the first leaves one in
        // the list, and only the second empties it. The lift of a finger that did not land here
        // erases nothing and is ignored.
        if (touch.lifted() && std::erase(fingers, touch.finger) > 0 && fingers.empty()) {
            control.setAlpha(1);
            released();
        }
        return TouchReply::Consume;
    });
    return shape;
}

} // namespace

Controls::Controls(Group& group, Handlers handlers)
{
    const ScreenMetrics& screen = group.stage().screen();
    Image& paddle = group.add<Image>("images/shifter_paddles_right.png", kPaddleSize)
                        .at(screen.left + kPaddleMargin + kPaddleSize.width / 2,
                            screen.bottom - kPaddleRise - kPaddleSize.height / 2);
    Image& pedal = group.add<Image>("images/gas_pedal.png", kPedalSize)
                       .at(screen.right - kPedalMargin - kPedalSize.width / 2,
                           Instruments::centreLine(screen) - kPedalRise);

    const float areaWidth = screen.acw / 4;
    const Rect paddleArea{screen.left, screen.bottom - screen.ach / 3.5F, screen.left + areaWidth,
                          screen.bottom};
    // The centre lies a third of the width inside the screen's edge. With a width of 240 the area
    // runs from 200 inside to 40 beyond, so a thumb at the very edge still hits it.
    const Rect pedalArea =
        Rect::around({screen.right - areaWidth / 3, paddleArea.centre().y}, {areaWidth, screen.ach / 2});
    // A shift happens on landing, so the paddle's release has only its picture to restore.
    addHoldArea(group, paddleArea, paddle, std::move(handlers.paddlePressed), [] {})
        .withId("shifterarea")
        .setRole(ControlRole::Shift);
    addHoldArea(group, pedalArea, pedal, std::move(handlers.gasPressed), std::move(handlers.gasReleased))
        .withId("gaspedalarea")
        .setRole(ControlRole::Throttle);

    addNitro(group, Vec2{screen.left, paddle.bounds().top} + kNitroBaseOffset,
             std::move(handlers.nitroPressed));
}

void Controls::addNitro(Group& group, Vec2 nitrobase, Action pressed)
{
    const float radius = kNitroBaseSize.height / 2;
    // The middle of the pill's right end: 300 / 2 - 60 = 90 from its centre. As that centre lies
    // 10 beyond the screen's edge, the button's is 80 inside.
    const Vec2 place = nitrobase + Vec2{kNitroBaseSize.width / 2 - radius, 0};
    nitroButton_ = &group.add<Group>();
    nitroButton_->add<Shape>(kNitroBaseSize, engine::kBlack).rounded(radius).at(nitrobase);
    Image& button =
        nitroButton_->add<Image>("images/nosbutton.png", kNitroButtonSize).at(place).withId("nitrobutton");
    nitroButton_->add<Text>("NOS", lettering(18)).at(place);
    button.setRole(ControlRole::Boost);
    // Every landing finger is passed on, so the handler has to decide whether the nitro may fire.
    button.onTouch([pressed = std::move(pressed)](const Touch& touch) {
        if (touch.phase == TouchPhase::Began)
            pressed();
        return TouchReply::Consume;
    });

    // Starts without a size, which `show` supplies. Anchored at its left edge, the bar shrinks
    // towards the button's place as the bottle empties.
    testnitrobar_ = &group.add<Shape>(Size{}, engine::kRed).anchored(engine::kLeftEdge).at(place);
    testnitrobar_->gradient(engine::Axis::Vertical, kSunset, engine::kRed).stroked(kInk, 4);
}

void Controls::show(const NitroBottle& nitro)
{
    nitroButton_->setVisible(nitro.ready());
    testnitrobar_->setVisible(nitro.burning());
    testnitrobar_->setSize({static_cast<float>(nitro.contents()), kNitroBarHeight});
}

} // namespace game
