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
constexpr float kHeldAlpha = 0.6F;
constexpr float kNitroBarHeight = 30;

/// An unseen area that works `control`, which dims while any finger is on it.
Shape& addHoldArea(Group& group, Rect area, Image& control, Action pressed, Action released)
{
    Shape& shape = group.add<Shape>(area, engine::kWhite).withAlpha(engine::kUnseen);
    shape.onTouch([&control, pressed = std::move(pressed), released = std::move(released),
                   fingers = std::vector<int>()](const Touch& touch) mutable {
        if (touch.phase == TouchPhase::Began) {
            fingers.push_back(touch.finger);
            control.setAlpha(kHeldAlpha);
            pressed();
            return TouchReply::Hold;
        }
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
    Image& paddle =
        group.add<Image>("images/shifter_paddles_right.png", kPaddleSize)
            .at(screen.left + 40 + kPaddleSize.width / 2, screen.bottom - 20 - kPaddleSize.height / 2);
    Image& pedal = group.add<Image>("images/gas_pedal.png", kPedalSize)
                       .at(screen.right - 60 - kPedalSize.width / 2,
                           Instruments::centreLine(screen) - kPedalSize.height / 2.6F);

    const float areaWidth = screen.acw / 4;
    const Rect paddleArea{screen.left, screen.bottom - screen.ach / 3.5F, screen.left + areaWidth,
                          screen.bottom};
    const Rect pedalArea =
        Rect::around({screen.right - areaWidth / 3, paddleArea.centre().y}, {areaWidth, screen.ach / 2});
    addHoldArea(group, paddleArea, paddle, std::move(handlers.paddlePressed), [] {})
        .withId("shifterarea")
        .setRole(ControlRole::Shift);
    addHoldArea(group, pedalArea, pedal, std::move(handlers.gasPressed), std::move(handlers.gasReleased))
        .withId("gaspedalarea")
        .setRole(ControlRole::Throttle);

    addNitro(group, {screen.left - 10, paddle.bounds().top - 110}, std::move(handlers.nitroPressed));
}

void Controls::addNitro(Group& group, Vec2 nitrobase, Action pressed)
{
    const Vec2 place = nitrobase + Vec2{90, 0};
    nitroButton_ = &group.add<Group>();
    nitroButton_->add<Shape>(Size{300, 120}, engine::kBlack).rounded(60).at(nitrobase);
    Image& button =
        nitroButton_->add<Image>("images/nosbutton.png", Size{100, 100}).at(place).withId("nitrobutton");
    nitroButton_->add<Text>("NOS", lettering(18)).at(place);
    button.setRole(ControlRole::Boost);
    button.onTouch([pressed = std::move(pressed)](const Touch& touch) {
        if (touch.phase == TouchPhase::Began)
            pressed();
        return TouchReply::Consume;
    });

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
