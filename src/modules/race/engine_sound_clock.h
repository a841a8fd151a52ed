#pragma once

#include "modules/race/driving_model.h"
#include "modules/race/race_sounds.h"

namespace game {

/// Keeps the engine's note in step with the revs, as a position in the rising note: it runs forward under
/// throttle and backward without, and every upshift takes it back a second.
class EngineSoundClock {
public:
    EngineSoundClock(engine::Scheduler& scheduler, const SharedState& state, const DrivingModel& model,
                     RaceSounds& sounds)
        : state_(state), model_(model), sounds_(sounds), scope_(scheduler)
    {}

    /// Sets the clock going, unless it is already.
    void start();

    void throttleOn();
    void throttleOff();
    void shiftedUp() { upshiftPending_ = true; }
    void shiftedDown() { downshiftPending_ = true; }

private:
    void enterFrameSound();

    const SharedState& state_;
    const DrivingModel& model_;
    RaceSounds& sounds_;
    RaceSounds::Position enginesoundclock_{0};
    RaceSounds::Position frameTime_{0}; ///< None has passed at the clock's first frame.
    bool upshiftPending_ = false;
    bool downshiftPending_ = false;
    engine::Task listener_;
    engine::Scope scope_;
};

} // namespace game
