#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>

namespace game {

/// A number that the environment may override, for a longer or a different run:
///
///     VORTRANE_STRESS_FRAMES=2000000 VORTRANE_STRESS_KILLS=500 VORTRANE_STRESS_SEED=7 stress_tests
inline std::int64_t setting(const char* variable, std::int64_t usual)
{
    const char* value = std::getenv(variable);
    return value ? std::stoll(value) : usual;
}

inline std::uint64_t stressSeed()
{
    return static_cast<std::uint64_t>(setting("VORTRANE_STRESS_SEED", 1));
}

} // namespace game
