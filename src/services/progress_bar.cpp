/*
 * Draws a frame with a level inside it, anchored on its left edge so that `fill` moves only the
 * right end. The share is not clamped, so callers keep it within range.
 */
#include "services/progress_bar.h"

namespace game {
namespace {

constexpr float kHeight = 28;
constexpr float kInset = 6;

} // namespace

ProgressBar::ProgressBar(engine::Stage& stage, float width)
    : Chainable(stage), track_(Rect::around({}, {width, kHeight}).grownBy(-kInset))
{
    addFrame(*this, kWhiteFrame, track_.grownBy(kInset));
    level_ = &add<Shape>(Size{}, kGold).anchored(engine::kLeftEdge).at(track_.left, 0);
    level_->gradient(engine::Axis::Vertical, kGold, kSunset);
}

void ProgressBar::fill(float share)
{
    level_->setSize({track_.width() * share, track_.height()});
}

} // namespace game
