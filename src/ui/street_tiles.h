#pragma once

#include "engine/geometry.h"

#include <string_view>

/// The street behind a moving car, from the farthest layer to the nearest.
namespace game::street {

/// A picture that repeats sideways.
struct Tile {
    std::string_view picture;
    engine::Size size;
    float slowness = 1; ///< The road moves this many times as fast.
};

inline constexpr float kTileWidth = 1440;

inline constexpr Tile kSky{"images/sky2.png", {kTileWidth, 1160}, 100};
inline constexpr Tile kCity{"images/background_1.png", {kTileWidth, 1160}, 20};
inline constexpr Tile kRoad{"images/road_1.png", {kTileWidth, 250}};
inline constexpr Tile kVerge{"images/grassbg.png", {kTileWidth, 402}};

} // namespace game::street
