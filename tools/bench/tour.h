#pragma once

namespace bench {

/// Enough for every verdict, digit and tune to have been seen or heard once.
inline constexpr int kWarmUpRaces = 20;
inline constexpr int kMeasuredRaces = 200;

} // namespace bench
