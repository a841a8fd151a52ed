#pragma once

#include <algorithm>

namespace engine {

enum class Axis { Horizontal, Vertical };

/// A point or an offset. x grows to the right and y downward.
struct Vec2 {
    float x = 0;
    float y = 0;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
};

struct Size {
    float width = 0;
    float height = 0;

    friend constexpr Size operator*(Size a, float factor) { return {a.width * factor, a.height * factor}; }
    friend constexpr bool operator==(Size, Size) = default;
};

/// An upright rectangle, by its edges.
struct Rect {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Rect from(Vec2 corner, Size size)
    {
        return {corner.x, corner.y, corner.x + size.width, corner.y + size.height};
    }
    static constexpr Rect around(Vec2 centre, Size size)
    {
        return from(centre - Vec2{size.width / 2, size.height / 2}, size);
    }

    constexpr float width() const { return right - left; }
    constexpr float height() const { return bottom - top; }
    constexpr Size size() const { return {width(), height()}; }
    constexpr Vec2 centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    constexpr bool empty() const { return right <= left || bottom <= top; }

    constexpr bool contains(Vec2 p) const
    {
        return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
    }
    constexpr bool touches(Rect other) const
    {
        return left <= other.right && other.left <= right && top <= other.bottom && other.top <= bottom;
    }
    constexpr Rect grownBy(float margin) const
    {
        return {left - margin, top - margin, right + margin, bottom + margin};
    }
    constexpr Rect within(Rect other) const
    {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
    /// A part of this rectangle, given in shares of its width and height.
    constexpr Rect part(Rect shares) const
    {
        return {left + shares.left * width(), top + shares.top * height(), left + shares.right * width(),
                top + shares.bottom * height()};
    }

    friend constexpr bool operator==(Rect, Rect) = default;
};

/// Maps one coordinate system into another: where its two axes and its origin land.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns clockwise, then moves.
    static Transform of(Vec2 position, Vec2 scale, float degrees);

    constexpr Vec2 apply(Vec2 p) const { return xAxis * p.x + yAxis * p.y + origin; }
    /// The upright box around the mapped rectangle.
    Rect apply(Rect rect) const;
    /// The point that `apply` maps to `p`.
    Vec2 undo(Vec2 p) const;

    Vec2 scale() const;
    constexpr bool upright() const { return xAxis.y == 0 && yAxis.x == 0; }

    /// `inner` first, then `outer`.
    friend constexpr Transform operator*(const Transform& outer, const Transform& inner)
    {
        const Transform turn{outer.xAxis, outer.yAxis, {}};
        return {turn.apply(inner.xAxis), turn.apply(inner.yAxis), outer.apply(inner.origin)};
    }
};

/// The point one unit from the origin, `degrees` clockwise from the x axis.
Vec2 direction(float degrees);

} // namespace engine
