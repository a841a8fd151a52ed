#pragma once

#include "data/cardatastable.h"
#include "modules/race/driving_model.h"
#include "modules/race/verdict.h"

namespace game {

/// How fast the opponent gains or falls back, and when it changes gear.
///
/// The opponent does not really race. Its gear changes run to a fixed schedule, and its step a tick,
/// `shiftchangeEnemy`, is set by how well the player drives. The stakes grow as the race goes on.
class OpponentPace {
public:
    /// Must be made before the opponent's car: the opponent's revs start from the power that the previous
    /// race's opponent left in `enemypower`.
    OpponentPace(SharedState& state, const CarModel& car);

    void apply(const Verdict& verdict);

    /// One tick of the watch on the player. While they dawdle or slide, the opponent gains and nitro is no
    /// help.
    void detectPlayer(const DrivingModel& player);

    /// One tick of the opponent's revs, in the car that it really races. True when it changed gear.
    bool moveNiddleRPMENEMY(const CarModel& car);

private:
    double stake() const;

    SharedState& state_;
    double redlineENEMY_;
    double revdropENEMY_;
    double niddlestepENEMY_;
    double rpmvalueENEMY_ = 360;
    int enemygear_ = 1;
};

} // namespace game
