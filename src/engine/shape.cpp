/*
 * Builds a rectangle, rounded or not, as one list of triangles and hands it to the graphics in a
 * single call. `edgeOf` gives the edge as points with outward directions, and `draw` reuses them
 * as a fan for the fill, a ring for the stroke and thin rings that soften curves. The setters only
 * store values, so no geometry exists until `draw`, which builds it afresh each time.
 */
#include "engine/shape.h"

#include "engine/painter.h"

#include <algorithm>
#include <array>
#include <vector>

namespace engine {
namespace {

constexpr int kStepsPerCorner = 8;

/// The points of a rounded rectangle's edge, clockwise. Each has a way out, so that the edge can be
/// pushed in or out to make an outline.
struct EdgePoint {
    Vec2 place;
    Vec2 outward;
};

std::vector<EdgePoint> edgeOf(Rect box, float radius)
{
    constexpr std::array<Vec2, 4> kCorners{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
    // The centres of the corner arcs span this inner box. For a box of 100 by 40 with radius 20 it
    // is 60 by 0, so the centres meet in pairs and the ends become half circles.
    const Size core = box.grownBy(-radius).size();
    std::vector<EdgePoint> edge;
    float degrees = 0;
    for (const Vec2 corner : kCorners) {
        const Vec2 pivot = box.centre() + Vec2{corner.x * core.width / 2, corner.y * core.height / 2};
        if (radius <= 0) {
            // The diagonal is longer than 1: pushed out by 2 it moves both sides by 2, which keeps
            // an outline's corners square.
            edge.push_back({pivot, corner});
            continue;
        }
        for (int step = 0; step <= kStepsPerCorner; ++step) {
            const Vec2 outward = direction(degrees + 90 * static_cast<float>(step) / kStepsPerCorner);
            edge.push_back({pivot + outward * radius, outward});
        }
        degrees += 90;
    }
    return edge;
}

} // namespace

Shape::Shape(Stage& stage, Size size, Color fill) : Chainable(stage), from_(fill), to_(fill)
{
    setSize(size);
}

Shape::Shape(Stage& stage, Rect area, Color fill) : Shape(stage, area.size(), fill)
{
    setPosition(area.centre());
}

Shape& Shape::gradient(Axis axis, Color from, Color to)
{
    axis_ = axis;
    from_ = from;
    to_ = to;
    return *this;
}

Shape& Shape::rounded(float cornerRadius)
{
    cornerRadius_ = cornerRadius;
    return *this;
}

Shape& Shape::stroked(Color color, float width)
{
    stroke_ = color;
    strokeWidth_ = width;
    return *this;
}

Shape& Shape::blended(Blend blend)
{
    blend_ = blend;
    return *this;
}

Color Shape::fillAt(Vec2 point) const
{
    const Rect box = localBounds();
    return mix(from_, to_,
               axis_ == Axis::Horizontal ? (point.x - box.left) / box.width()
                                         : (point.y - box.top) / box.height());
}

void Shape::draw(const Painter& painter) const
{
    const Rect box = localBounds();
    if (box.empty())
        return;
    const float radius = std::min({cornerRadius_, box.width() / 2, box.height() / 2});
    const std::vector<EdgePoint> edge = edgeOf(box, radius);

    std::vector<Vertex> triangles;
    const auto vertex = [&](const EdgePoint& point, float out, Color color) {
        return Vertex{painter.toPixels.apply(point.place + point.outward * out), color * painter.tint, {}};
    };
    const auto addRing = [&](float from, Color fromColor, float to, Color toColor) {
        // Starting from the last point closes the ring.
        const EdgePoint* previous = &edge.back();
        for (const EdgePoint& point : edge) {
            const Vertex inner = vertex(*previous, from, fromColor);
            const Vertex outer = vertex(point, to, toColor);
            triangles.insert(triangles.end(), {inner, vertex(*previous, to, toColor), outer, inner, outer,
                                               vertex(point, from, fromColor)});
            previous = &point;
        }
    };

    if (from_.a > 0 || to_.a > 0) {
        // A fan from the first point covers the shape because it is convex; the 36 points of a
        // rounded edge give 34 triangles.
        for (std::size_t index = 2; index < edge.size(); ++index) {
            for (const EdgePoint& point : {edge.front(), edge[index - 1], edge[index]})
                triangles.push_back(vertex(point, 0, fillAt(point.place)));
        }
    }
    const float half = strokeWidth_ / 2;
    if (half > 0)
        addRing(-half, stroke_, half, stroke_);
    if (radius > 0) { // curves fade out over one pixel, or they would look jagged
        // One pixel in content units, 0.5 at scale 2. There a stroke 4 wide is solid from -2 to 2
        // and fades out by 2.5 on either side.
        const float pixel = 1 / painter.toPixels.scale().x;
        const Color rim = half > 0 ? stroke_ : from_;
        addRing(half, rim, half + pixel, rim.withAlpha(0));
        if (half > 0)
            addRing(-half, rim, -half - pixel, rim.withAlpha(0));
    }
    painter.graphics.fill(triangles, {.blend = blend_});
}

std::optional<Appearance> Shape::appearance() const
{
    return Appearance{.fill = to_};
}

} // namespace engine
