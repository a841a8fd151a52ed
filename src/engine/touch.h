#pragma once

#include "engine/geometry.h"

#include <functional>

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// What one finger did, in stage coordinates.
struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 start; ///< Where the finger came down.

    constexpr bool lifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

/// What a touch handler makes of a touch.
enum class TouchReply {
    Pass,    ///< Offer it to the objects beneath.
    Consume, ///< Nobody else gets this event.
    Hold,    ///< Take the focus: everything this finger does until it lifts comes here, wherever it goes.
};

using TouchHandler = std::function<TouchReply(const Touch&)>;

/// What a control is for, so that a device without a touch screen can put a finger on it.
enum class ControlRole { None, Throttle, Shift, Boost };

} // namespace engine
