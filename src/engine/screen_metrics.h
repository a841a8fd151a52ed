#pragma once

#include "engine/geometry.h"

namespace engine {

/// The visible screen in content units: the whole content area, centred, plus the margins that the
/// screen's shape adds on two sides.
struct ScreenMetrics {
    Size content;  ///< What every screen shows.
    float acw = 0; ///< Actual content width: the visible width, margins included.
    float ach = 0; ///< Actual content height.
    float cx = 0;  ///< The centre.
    float cy = 0;
    float left = 0; ///< The visible edges; `left` and `top` are 0 or negative.
    float top = 0;
    float right = 0;
    float bottom = 0;

    /// Letterboxes `content` into a screen of the given shape. The shape is held between 4:3 and 20:9.
    static ScreenMetrics fit(Size content, Size screen);

    constexpr Vec2 centre() const { return {cx, cy}; }
    constexpr Rect bounds() const { return {left, top, right, bottom}; }

    /// Maps content units to the pixels of a surface: as large as fits, centred.
    Transform toPixels(Size surface) const;
};

} // namespace engine
