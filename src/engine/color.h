#pragma once

namespace engine {

/// Red, green, blue and opacity, each from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// A colour written as in a stylesheet: `Color::hex(0xffd447)`.
    static constexpr Color hex(unsigned rgb)
    {
        const auto channel = [rgb](unsigned shift) { return static_cast<float>(rgb >> shift & 0xffU) / 255; };
        return {channel(16), channel(8), channel(0)};
    }
    static constexpr Color grey(float level) { return {level, level, level}; }

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    friend constexpr Color operator*(Color x, Color y)
    {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    friend constexpr bool operator==(Color, Color) = default;
};

/// The colour `share` of the way from `from` to `to`.
constexpr Color mix(Color from, Color to, float share)
{
    const auto between = [share](float a, float b) { return (1 - share) * a + share * b; };
    return {between(from.r, to.r), between(from.g, to.g), between(from.b, to.b), between(from.a, to.a)};
}

inline constexpr Color kWhite{1, 1, 1};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kRed{1, 0, 0};
inline constexpr Color kGreen{0, 1, 0};
inline constexpr Color kClear{0, 0, 0, 0};

} // namespace engine
