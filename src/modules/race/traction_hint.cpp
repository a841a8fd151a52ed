/*
 * Rocks the arrow on a timer that runs from construction, whether or not the hint is visible.
 */
#include "modules/race/traction_hint.h"

#include "modules/race/tick.h"

namespace game {
namespace {

constexpr Vec2 kFromCentre{300, -100};
constexpr int kTicksPerSwing = 10;

} // namespace

TractionHint::TractionHint(engine::Engine& engine)
    : group_(engine.plane(engine::Plane::Front)
                 .add<Group>()
                 .at(engine.screen().centre() + kFromCentre)
                 .hidden()),
      arrow_(group_->add<Image>("images/arrowrightleft.png", Size{234, 200})),
      phone_(group_->add<Image>("images/mobile.png", Size{100, 100})),
      scope_(engine.scheduler())
{
    scope_.every(kTick, [this] { moveArrowLeftRight(); });
}

void TractionHint::moveArrowLeftRight()
{
    // Turning back comes before rotating, so the first swing is nine ticks, to -9 degrees from the
    // start, and later ones run ten, between +1 and -9.
    if (++ticks_ % kTicksPerSwing == 0)
        swing_ = -swing_;
    arrow_.setRotation(arrow_.rotation() + swing_);
}

} // namespace game
