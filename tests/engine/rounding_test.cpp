/*
 * Checks rounded, which turns a double into the nearest whole number, halves going away from zero,
 * and stops at the ends of the integer type instead of overflowing; NaN gives 0.
 */
#include "engine/rounding.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace engine {
namespace {

TEST(Rounding, RoundsAsLroundWithinTheRangeAndStopsAtItsEnds)
{
    using Limits = std::numeric_limits<std::int64_t>;
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    // The first double past the int64 range: 2^63 - 1 has no double of its own, and the next one
    // down is 1024 lower.
    constexpr double kTwoTo63 = 9'223'372'036'854'775'808.0;
    struct Case {
        double value;
        std::int64_t whole;
    };
    for (const auto& [value, whole] : std::initializer_list<Case>{
             {2.5, 3},
             {-2.5, -3},
             {-0.4, 0},
             {869.6, 870},
             {std::nextafter(kTwoTo63, 0), 9'223'372'036'854'774'784},
             {kTwoTo63, Limits::max()},
             {1e300, Limits::max()},
             {kInfinity, Limits::max()},
             {-kTwoTo63, Limits::min()},
             {std::nextafter(-kTwoTo63, -kInfinity), Limits::min()},
             {-kInfinity, Limits::min()},
             {std::numeric_limits<double>::quiet_NaN(), 0},
         })
        EXPECT_EQ(rounded<std::int64_t>(value), whole) << value;

    EXPECT_EQ(rounded<int>(2'147'483'647.4), std::numeric_limits<int>::max());
    // Rounds to 2147483648, one past the largest int, so it is held at the end.
    EXPECT_EQ(rounded<int>(2'147'483'647.5), std::numeric_limits<int>::max());
    EXPECT_EQ(rounded<int>(-2'147'483'648.5), std::numeric_limits<int>::min());
}

} // namespace
} // namespace engine
