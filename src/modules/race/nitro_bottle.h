#pragma once

#include "data/shared_state.h"

#include <algorithm>

namespace game {

/// The nitro, which fires once a race. While it burns it holds the opponent back a little more each tick.
class NitroBottle {
public:
    /// The contents are measured as the width of the bar that shows them.
    static constexpr double kFull = 180;

    /// `nitrolevel` is 0 for a car with none; `gainpower` is that level's.
    NitroBottle(SharedState::Nitro& state, int nitrolevel, double gainpower)
        : state_(state), nitrolevel_(nitrolevel), gainpower_(gainpower), ready_(nitrolevel > 0)
    {}

    bool ready() const { return ready_; }
    bool burning() const { return state_.nitroon; }
    double contents() const { return std::max(0.0, contents_); }

    void fire();
    /// One tick of burning. The tick that finds the bottle empty ends the boost.
    void lessenNitroBar();

private:
    SharedState::Nitro& state_;
    int nitrolevel_;
    double gainpower_;
    bool ready_;
    double contents_ = kFull;
};

} // namespace game
