/*
 * Holds the trigonometry and matrix work behind placing nodes and mapping points back through
 * their transforms.
 */
#include "engine/geometry.h"

#include <cmath>
#include <numbers>

namespace engine {

Vec2 direction(float degrees)
{
    const double radians = degrees * std::numbers::pi / 180;
    return {static_cast<float>(std::cos(radians)), static_cast<float>(std::sin(radians))};
}

Transform Transform::of(Vec2 position, Vec2 scale, float degrees)
{
    // Zero degrees skips the trigonometry, so the axes are exact and upright() holds.
    const Vec2 across = degrees == 0 ? Vec2{1, 0} : direction(degrees);
    return {across * scale.x, Vec2{-across.y, across.x} * scale.y, position};
}

Rect Transform::apply(Rect rect) const
{
    // Each side adds its reach along both axes: 40 by 20 turned by 90 degrees gives about 20 by
    // 40.
    const Size reach{std::abs(xAxis.x) * rect.width() + std::abs(yAxis.x) * rect.height(),
                     std::abs(xAxis.y) * rect.width() + std::abs(yAxis.y) * rect.height()};
    return Rect::around(apply(rect.centre()), reach);
}

Vec2 Transform::undo(Vec2 p) const
{
    const Vec2 offset = p - origin;
    // Neither scale may be zero, as the determinant would be zero too and the division has no
    // usable result.
    const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
    return {(offset.x * yAxis.y - offset.y * yAxis.x) / determinant,
            (offset.y * xAxis.x - offset.x * xAxis.y) / determinant};
}

Vec2 Transform::scale() const
{
    return {std::hypot(xAxis.x, xAxis.y), std::hypot(yAxis.x, yAxis.y)};
}

} // namespace engine
