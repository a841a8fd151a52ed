#include "engine/easing.h"

#include <cmath>
#include <numbers>

namespace engine::easing {

float linear(float time)
{
    return time;
}

float outElastic(float time)
{
    constexpr float kSwing = 0.3F; // the share of the time that one swing takes
    if (time >= 1)
        return 1;
    return 1 - std::exp2(-10 * time) * std::cos(time * 2 * std::numbers::pi_v<float> / kSwing);
}

} // namespace engine::easing
