#pragma once

namespace game {

enum class ControlMethod { GearsOnly = 1, GasOnly = 2, GearsAndGas = 3 };

/// With it off, the player's car loses grip in one gear of each race.
enum class TractionControl { On = 0, Off = 1 };

/// A championship has one badge for each way of driving.
inline constexpr int kBadgeCount = 6;

/// The way the player has chosen to drive.
struct DrivingOptions {
    ControlMethod carcontrolmethod = ControlMethod::GasOnly;
    TractionControl tcsonoff = TractionControl::On;

    /// The badge for winning a championship this way: 1 to 3 are gas only, gears only and both without
    /// traction control, 4 to 6 the same with it.
    constexpr int badge() const
    {
        const int before = tcsonoff == TractionControl::On ? 3 : 0;
        if (carcontrolmethod == ControlMethod::GasOnly)
            return before + 1;
        return before + (carcontrolmethod == ControlMethod::GearsOnly ? 2 : 3);
    }

    friend constexpr bool operator==(DrivingOptions, DrivingOptions) = default;
};

} // namespace game
