/*
 * Fits a content area to a screen's shape, then scales the result onto a surface; `toPixels`
 * divides by the extent that `fit` stores, so it needs a fitted value.
 */
#include "engine/screen_metrics.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kSquarest = 4.0F / 3;
constexpr float kWidest = 20.0F / 9;

} // namespace

ScreenMetrics ScreenMetrics::fit(Size content, Size screen)
{
    const float aspect = std::clamp(screen.width / screen.height, kSquarest, kWidest);
    // Content of 480 by 320 on a 16:9 screen shows about 569 by 320: the height is kept and only
    // the width grows.
    const Size visible{std::max(content.width, content.height * aspect),
                       std::max(content.height, content.width / aspect)};
    const Vec2 centre{content.width / 2, content.height / 2};
    const Rect edges = Rect::around(centre, visible);
    return {content,    visible.width, visible.height, centre.x,    centre.y,
            edges.left, edges.top,     edges.right,    edges.bottom};
}

Transform ScreenMetrics::toPixels(Size surface) const
{
    const float scale = std::min(surface.width / acw, surface.height / ach);
    return Transform::of(Vec2{surface.width / 2, surface.height / 2} - centre() * scale, {scale, scale}, 0);
}

} // namespace engine
