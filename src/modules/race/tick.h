#pragma once

#include "engine/clock.h"

namespace game {

/// A model tick. The race's timers ask for 10 ms and get one call a frame; every step is a fixed amount a
/// tick.
inline constexpr engine::Milliseconds kTick{10};

} // namespace game
