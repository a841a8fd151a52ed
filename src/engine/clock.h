#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

inline constexpr int kFramesPerSecond = 60;

/// The game's unit of time. Its clock is a count of these, so its arithmetic is exact.
using Frames = std::chrono::duration<std::int64_t, std::ratio<1, kFramesPerSecond>>;
using Milliseconds = std::chrono::milliseconds;

/// A time that need not be whole: a position in a sound.
using ExactMilliseconds = std::chrono::duration<double, std::milli>;

/// The frames that it takes for `time` to pass: 100 ms is 6 frames, 10 ms is one.
constexpr Frames framesFor(Milliseconds time)
{
    return std::chrono::ceil<Frames>(time);
}

} // namespace engine
