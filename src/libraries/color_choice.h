#pragma once

#include "engine/color.h"
#include "engine/geometry.h"

#include <array>
#include <optional>

/// The colour picker's arithmetic. Places are shares of the square's side or the bar's height, from the top
/// left.
namespace game {

/// The hue bar's colours, evenly spaced from its top to its bottom.
inline constexpr std::array<engine::Color, 7> kHueStops{
    {{1, 0, 0}, {1, 0, 1}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}};
inline constexpr std::size_t kHueStrips = kHueStops.size() - 1;

/// Where the picker's two markers stand.
struct ColorChoice {
    float bar = 0;
    engine::Vec2 square;
};

/// The hue at a place on the bar. Its very bottom, and all below, has none.
std::optional<engine::Color> hueAt(float place);

/// The colour at a place in the square: white at the top left, `hue` at the top right, black at the bottom.
engine::Color shadeAt(engine::Vec2 place, engine::Color hue);

/// The places that give `color` back.
ColorChoice choiceOf(engine::Color color);

} // namespace game
