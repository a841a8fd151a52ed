#pragma once

#include "engine/graphics.h"
#include "engine/node.h"

#include <optional>

namespace engine {

/// A rectangle with a fill and an outline. With rounded corners it can be a pill or a circle.
class Shape : public Chainable<Shape> {
public:
    Shape(Stage& stage, Size size, Color fill);
    /// Covers `area` of its group.
    Shape(Stage& stage, Rect area, Color fill);

    using Node::setSize;
    /// From the left or top edge to the opposite one.
    Shape& gradient(Axis axis, Color from, Color to);
    Shape& rounded(float cornerRadius);
    /// The outline is centred on the edge.
    Shape& stroked(Color color, float width);
    Shape& blended(Blend blend);

    void draw(const Painter& painter) const override;
    std::optional<Appearance> appearance() const override;

private:
    Color fillAt(Vec2 point) const;

    Color from_;
    Color to_;
    Axis axis_ = Axis::Horizontal;
    float cornerRadius_ = 0;
    Color stroke_ = kClear;
    float strokeWidth_ = 0;
    Blend blend_ = Blend::Normal;
};

} // namespace engine
