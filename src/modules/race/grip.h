#pragma once

#include "data/shared_state.h"

namespace game {

/// The loss of grip with traction control off. Some frames into one gear the car starts to weave, and goes on
/// until the player has turned the phone a few times like a steering wheel.
class Grip {
public:
    /// The grip goes `lossFrame` frames after an upshift into the gear `gearboxspeedtcs`.
    Grip(SharedState& state, TractionControl control, int lossFrame)
        : state_(state), control_(control), lossFrame_(lossFrame)
    {}

    bool lost() const { return state_.race.gameActive && state_.traction.tcslosecontrol; }
    /// How far the car has strayed below its lane. It stays wherever the weaving leaves it.
    float offset() const { return static_cast<float>(offset_); }

    void shiftedUp() { state_.traction.tcscounter = 0; }
    /// At each tick of the push after an upshift.
    void test();
    /// At each frame of the running race.
    void advance();
    /// At each sample of the gyroscope.
    void accelFunction(float degrees);

private:
    bool inTractionGear() const { return state_.hero.gearboxspeed == state_.traction.gearboxspeedtcs; }

    SharedState& state_;
    TractionControl control_;
    int lossFrame_;
    bool weaving_ = false;
    int offset_ = 0;
    int step_ = 2;
    int turnsAt_ = 2; ///< The first swing turns back after a single step.
    int turns_ = 0;
};

} // namespace game
