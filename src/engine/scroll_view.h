#pragma once

#include "engine/group.h"
#include "engine/scope.h"
#include "engine/shape.h"

#include <optional>

namespace engine {

/// A window onto content that is longer than itself, moved along one axis by a finger or the mouse wheel.
///
/// It coasts after a flick. A finger that comes down on a control inside it stays with that control
/// until it has travelled further than `handOver` along the axis; then the control's touch is cancelled
/// and the view scrolls.
class ScrollView : public Chainable<ScrollView, Group> {
public:
    ScrollView(Stage& stage, Rect area, Axis axis, float contentLength, float handOver);

    /// Where the content goes. Its origin is the view's top left corner before any scrolling.
    Group& content() const { return content_; }

    /// Held within the content.
    void scrollTo(float offset);

    bool clips() const override { return true; }
    TouchReply touch(const Touch& touch) override;
    bool takesOver(const Touch& touch) const override;
    bool wheel(float distance) override;

private:
    float along(Vec2 vector) const { return axis_ == Axis::Horizontal ? vector.x : vector.y; }
    float viewLength() const { return along({size().width, size().height}); }
    void coast();

    Axis axis_;
    float contentLength_;
    float handOver_;
    Group& content_;
    Shape& thumb_;
    float offset_ = 0;
    float lastOffset_ = 0;
    float velocity_ = 0; ///< Content units a frame.
    std::optional<int> finger_;
    float grabbedAt_ = 0;
    Scope scope_;
};

} // namespace engine
