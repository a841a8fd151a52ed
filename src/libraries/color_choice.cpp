#include "libraries/color_choice.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

using engine::Color;

/// How many strips down the bar a fully saturated colour lies. Red is at 0 and 6, blue at 2 and green at 4;
/// the second channel tells how far it is from the full one, and which way.
float stripsDownTo(Color hue)
{
    const auto full = [](float channel) { return channel >= 0.999F; };
    if (full(hue.r))
        return hue.g > 0 ? 6 - hue.g : hue.b;
    if (full(hue.g))
        return hue.b > 0 ? 4 - hue.b : 4 + hue.r;
    return hue.r > 0 ? 2 - hue.r : 2 + hue.g;
}

} // namespace

std::optional<Color> hueAt(float place)
{
    const float strips = std::max(place, 0.0F) * kHueStrips;
    // Judged before it is made whole, which a place far below would not survive.
    if (std::isnan(strips) || strips >= kHueStrips)
        return std::nullopt;
    const auto strip = static_cast<std::size_t>(strips);
    return mix(kHueStops.at(strip), kHueStops.at(strip + 1), strips - static_cast<float>(strip));
}

Color shadeAt(engine::Vec2 place, Color hue)
{
    return mix(engine::kWhite, hue, place.x) * Color::grey(1 - place.y);
}

ColorChoice choiceOf(Color color)
{
    const auto [least, most] = std::minmax({color.r, color.g, color.b});
    const float spread = most - least;
    if (spread == 0)
        return {.square = {0, 1 - most}};

    const Color hue{(color.r - least) / spread, (color.g - least) / spread, (color.b - least) / spread};
    return {stripsDownTo(hue) / kHueStrips, {spread / most, 1 - most}};
}

} // namespace game
