#pragma once

#include <array>
#include <string_view>

/// The pictures that stand under every car's body, in a room and on the strip alike.
namespace game {

/// One of the round pictures that make a wheel.
struct WheelPart {
    std::string_view picture;
    float diameter; ///< On a car at full size.
    bool turns = true;
};

inline constexpr float kWheelDiameter = 60;

/// Back to front: tyre, brake disc and rim.
inline constexpr auto kLayeredWheel = std::to_array<WheelPart>({
    {"images/tiresbrakes/tire1.png", kWheelDiameter},
    {.picture = "images/tiresbrakes/dbrake1.png", .diameter = 30, .turns = false},
    {"images/rims/rim1.png", 40},
});
inline constexpr auto kPlainWheel = std::to_array<WheelPart>({{"images/wheels/wheel.png", kWheelDiameter}});

inline constexpr std::string_view kCarShadow = "images/shadow_car.png";

} // namespace game
