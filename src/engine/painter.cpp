#include "engine/painter.h"

#include <array>
#include <cmath>

namespace engine {
namespace {

// In texels: how far inside its source a picture is sampled, or the next frame of a sheet would bleed in.
constexpr float kSmoothInset = 0.5F;
// Uneven, or the middle row of pixels can fall exactly between two texels and take a different one along
// its length.
constexpr float kHardInsetBefore = 0.03F;
constexpr float kHardInsetAfter = 0.002F;

/// In pixels. A renderer with no graphics card copies any level rectangle as it is, even one that has been
/// given a quarter turn; a slant too slight to see makes it draw the triangles.
constexpr float kSlant = 0.02F;

} // namespace

void Painter::picture(const Texture& texture, Rect source, Rect target, Color color, Blend blend) const
{
    if (source.empty() || target.empty())
        return;

    // Pixel art is magnified with hard edges and only smoothed when it shrinks both ways.
    const Vec2 scale = toPixels.scale();
    const bool shrinks = target.width() * scale.x + 1 < source.width() * texture.pixels.width &&
                         target.height() * scale.y + 1 < source.height() * texture.pixels.height;

    const Vec2 texelSize{1 / texture.pixels.width, 1 / texture.pixels.height};
    const Vec2 before = texelSize * (shrinks ? kSmoothInset : kHardInsetBefore);
    const Vec2 after = texelSize * (shrinks ? kSmoothInset : kHardInsetAfter);
    source = {source.left + before.x, source.top + before.y, source.right - after.x, source.bottom - after.y};

    const auto corner = [&](Vec2 place, Vec2 texel) {
        Vec2 pixel = toPixels.apply(place);
        if (toPixels.upright()) // on whole pixels a moving picture does not shimmer
            pixel = {std::floor(pixel.x + 0.5F), std::floor(pixel.y + 0.5F)};
        else
            pixel.x += texel.x * kSlant;
        return Vertex{pixel, color * tint, texel};
    };
    const Vertex topLeft = corner({target.left, target.top}, {source.left, source.top});
    const Vertex topRight = corner({target.right, target.top}, {source.right, source.top});
    const Vertex bottomRight = corner({target.right, target.bottom}, {source.right, source.bottom});
    const Vertex bottomLeft = corner({target.left, target.bottom}, {source.left, source.bottom});
    graphics.fill(std::array{topLeft, topRight, bottomRight, topLeft, bottomRight, bottomLeft},
                  {&texture, blend, shrinks});
}

} // namespace engine
