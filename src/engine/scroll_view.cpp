/*
 * Turns drags, flicks and wheel steps into one clamped offset, which `scrollTo` applies to the
 * content and the thumb together. `touch` moves the offset directly, while `coast`, run each
 * frame, measures the speed during a drag and spends it after the finger lifts.
 */
#include "engine/scroll_view.h"

#include "engine/stage.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kFriction = 0.93F;
constexpr float kRestingSpeed = 0.2F;
/// The share of a frame's movement in the speed that a flick leaves; the rest is the frames before.
constexpr float kSpeedSmoothing = 0.4F;
constexpr float kThumbThickness = 4;
constexpr Color kThumbColor = Color::grey(0.6F).withAlpha(0.8F);

} // namespace

ScrollView::ScrollView(Stage& stage, Rect area, Axis axis, float contentLength, float handOver)
    : Chainable(stage),
      axis_(axis),
      contentLength_(contentLength),
      handOver_(handOver),
      content_(add<Group>()),
      thumb_(add<Shape>(Size{}, kThumbColor).anchored(kTopLeft)),
      scope_(stage.scheduler())
{
    // The size comes first, because `viewLength` reads it for the thumb and for the first
    // `scrollTo`.
    setSize(area.size());
    setPosition(area.centre());
    thumb_.setVisible(contentLength_ > viewLength());
    scrollTo(0);
    scope_.eachFrame([this] { coast(); });
}

void ScrollView::scrollTo(float offset)
{
    offset_ = std::clamp(offset, 0.0F, std::max(0.0F, contentLength_ - viewLength()));

    const Rect box = localBounds();
    const float shown = viewLength() / std::max(contentLength_, viewLength());
    if (axis_ == Axis::Horizontal) {
        content_.at(box.left - offset_, box.top);
        // In a view of 100 over content of 400, the thumb is 25 long and at the last offset, 300,
        // starts at 75, so it ends flush with the view.
        thumb_.at(box.left + offset_ * shown, box.bottom - kThumbThickness);
        thumb_.setSize({viewLength() * shown, kThumbThickness});
    } else {
        content_.at(box.left, box.top - offset_);
        thumb_.at(box.right - kThumbThickness, box.top + offset_ * shown);
        thumb_.setSize({kThumbThickness, viewLength() * shown});
    }
}

TouchReply ScrollView::touch(const Touch& touch)
{
    if (touch.phase == TouchPhase::Began && !finger_) {
        finger_ = touch.finger;
        // What lies under the finger stays under it: grabbed at 200 with offset 50 this is 250,
        // and a finger at 180 then gives offset 70.
        grabbedAt_ = offset_ + along(touch.start);
        velocity_ = 0;
    }
    if (touch.finger != finger_)
        return TouchReply::Consume;

    scrollTo(grabbedAt_ - along(touch.position));
    if (touch.lifted())
        finger_.reset();
    return TouchReply::Hold;
}

bool ScrollView::takesOver(const Touch& touch) const
{
    return std::abs(along(touch.position - touch.start)) > handOver_;
}

bool ScrollView::wheel(float distance)
{
    velocity_ = 0;
    scrollTo(offset_ + distance);
    return true;
}

void ScrollView::coast()
{
    if (finger_) {
        // A finger that pauses sheds its speed, 10 becoming 6 and then 3.6, so lifting it after a
        // rest causes no flick.
        velocity_ = std::lerp(velocity_, offset_ - lastOffset_, kSpeedSmoothing);
    } else if (std::abs(velocity_) > kRestingSpeed) {
        scrollTo(offset_ + velocity_);
        velocity_ *= kFriction;
    }
    lastOffset_ = offset_;
}

} // namespace engine
