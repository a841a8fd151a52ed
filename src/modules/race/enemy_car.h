#pragma once

#include "modules/race/race_car.h"
#include "modules/race/race_setup.h"

namespace game {

/// The opponent's car, in a paint of its own each race. It moves every tick, forward or back, by the step
/// that `OpponentPace` has set.
class EnemyCar {
public:
    /// Sets `chosencartorace`, `enemypower` and the first `shiftchangeEnemy`.
    EnemyCar(Context& context, const RaceSetup& setup, Group& group, float lane);

    double enemyPositionX() const { return car_.front(); }
    Vec2 nose() const { return car_.nose(); }

    /// From now on the wheels turn.
    void enemycaranimation();
    /// The launch.
    void firstaccelerationenemycar2();
    /// One step of the race.
    void raceaccelerationenemycar1();
    /// One frame after the player's false start: it stays where it stands on the road.
    void falseaccelerationenemycar() { advanceWhileRacing(-state_.race.scrollingSpeed); }
    /// Off the screen, after the finish.
    void enemyaccelerateoncomplete() { car_.driveOff(state_.enemy.enemypower); }

private:
    void advanceWhileRacing(double distance);

    SharedState& state_;
    RaceCar car_;
    Scope scope_;
};

} // namespace game
