#pragma once

#include <algorithm>
#include <compare>
#include <cstdint>
#include <string>

namespace game {

/// An amount of money. Its arithmetic stops at 0 and at a ceiling, so no run of doublings can overflow it.
class Coins {
public:
    /// Fifteen digits: every JSON reader still holds them exactly.
    static constexpr std::int64_t kCeiling = 999'999'999'999'999;

    constexpr Coins(std::int64_t count = 0) : count_(std::clamp<std::int64_t>(count, 0, kCeiling)) {}

    constexpr std::int64_t count() const { return count_; }
    constexpr Coins doubled() const { return count_ * 2; }

    /// The bare number, for use inside a sentence: "50".
    std::string digits() const { return std::to_string(count_); }
    /// As readouts, prices and fees show it: "50qvo".
    std::string withUnit() const { return digits() + "qvo"; }

    friend constexpr Coins operator+(Coins a, Coins b) { return a.count_ + b.count_; }
    friend constexpr Coins operator-(Coins a, Coins b) { return a.count_ - b.count_; }
    constexpr Coins& operator+=(Coins other) { return *this = *this + other; }
    constexpr Coins& operator-=(Coins other) { return *this = *this - other; }
    friend constexpr bool operator==(Coins, Coins) = default;
    friend constexpr std::strong_ordering operator<=>(Coins a, Coins b) { return a.count_ <=> b.count_; }

private:
    std::int64_t count_;
};

} // namespace game
