#pragma once

#include <cmath>
#include <concepts>
#include <limits>

namespace engine {

/// `value` rounded to the nearest whole number, halves away from zero as `std::lround` has them. Beyond what
/// `Whole` holds it gives the nearer end, and for what is not a number, 0.
template <std::signed_integral Whole>
Whole rounded(double value)
{
    // The lowest is minus a power of two, which a double holds exactly; the range ends just short of that
    // power.
    constexpr auto kLowest = static_cast<double>(std::numeric_limits<Whole>::min());
    constexpr double kPastHighest = -kLowest;
    const double whole = std::round(value);
    if (std::isnan(whole))
        return 0;
    if (whole >= kPastHighest)
        return std::numeric_limits<Whole>::max();
    return whole <= kLowest ? std::numeric_limits<Whole>::min() : static_cast<Whole>(whole);
}

} // namespace engine
