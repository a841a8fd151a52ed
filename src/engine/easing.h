#pragma once

namespace engine {

/// Maps the share of a transition's time that has passed (0 to 1) to the share of the way covered.
using Easing = float (*)(float);

namespace easing {

float linear(float time);
/// Overshoots and swings into place like a spring.
float outElastic(float time);

} // namespace easing
} // namespace engine
