#pragma once

#include "modules/race/grip.h"
#include "modules/race/race_car.h"
#include "modules/race/race_setup.h"
#include "modules/race/traction_hint.h"

namespace game {

/// The player's car. It creeps forward only in bursts: at the launch, and after every upshift.
class HeroCar {
public:
    /// Sets `heropower`.
    HeroCar(Context& context, const RaceSetup& setup, Group& group, float lane);

    double heroPositionX() const { return car_.front(); }
    Vec2 nose() const { return car_.nose(); }

    /// From now on the wheels turn and the grip is watched.
    void caranimation();
    /// The launch.
    void firstaccelerationcar2();
    /// The push after an upshift. Pushes that overlap add up.
    void raceaccelerationcar1();
    /// Off the screen, after the finish.
    void accelerateoncomplete() { car_.driveOff(state_.hero.heropower); }

private:
    void creep() { car_.advance(creepStep(state_.hero.heropower)); }

    SharedState& state_;
    RaceCar car_;
    Grip grip_;
    TractionHint hint_;
    Scope scope_;
};

} // namespace game
