#pragma once

#include "engine/sprite.h"

#include <array>

/// The frame tables of the race's sprite sheets, in content units.
namespace game::sheet {

/// `Count` frames of one size, row after row.
template <int Count>
constexpr std::array<engine::Rect, Count> grid(engine::Size frame, int columns)
{
    std::array<engine::Rect, Count> frames;
    for (int index = 0; index < Count; ++index) {
        const int row = index / columns;
        const int column = index % columns;
        frames.at(static_cast<std::size_t>(index)) = engine::Rect::from(
            {static_cast<float>(column) * frame.width, static_cast<float>(row) * frame.height}, frame);
    }
    return frames;
}

/// An effect's last frame is empty, so that nothing shows once it has played.
template <int Count>
constexpr std::array<engine::Rect, Count> effect(engine::Size frame, int columns)
{
    auto frames = grid<Count>(frame, columns);
    frames.back() = {};
    return frames;
}

inline constexpr auto kBirdFrames = grid<24>({32, 32}, 3);
inline constexpr auto kSmokeFrames = effect<22>({368, 288}, 5);
inline constexpr auto kFireChangeFrames = effect<6>({256, 256}, 5);
inline constexpr auto kFireStartFrames = [] {
    // The eighteenth frame is half the size, and the rest of its row closes up behind it.
    auto frames = effect<91>({200, 200}, 10);
    frames[17] = engine::Rect::from({1400, 200}, {100, 100});
    frames[18] = engine::Rect::from({1500, 200}, {200, 200});
    frames[19] = engine::Rect::from({1700, 200}, {200, 200});
    return frames;
}();

inline constexpr engine::ImageSheet kBird{"images/spritesheets/bird_1_white.png", {96, 256}, kBirdFrames};
inline constexpr engine::ImageSheet kStartsmoke{
    "images/spritesheets/startsmoke.png", {1840, 1440}, kSmokeFrames};
inline constexpr engine::ImageSheet kFireStart{
    "images/spritesheets/fireStart.png", {2000, 1800}, kFireStartFrames};
inline constexpr engine::ImageSheet kFireChange{
    "images/spritesheets/fireChange.png", {1280, 256}, kFireChangeFrames};

} // namespace game::sheet
