/*
 * Turns the player's driving into the opponent's step a tick, shiftchangeEnemy: positive when it
 * gains, negative when it falls back. A verdict on a gear change sets the sign, and the tick that
 * watches the player can overrule it. The opponent's revs run apart from this, on a value that
 * falls as they climb and that decides its gear changes.
 */
#include "modules/race/opponent_pace.h"

#include <cmath>

namespace game {
namespace {

/// The opponent's rev value is brought below this before it climbs, whatever a gear change made of it.
constexpr double kLowestRevs = 280;
constexpr double kFirstGearClimb = 5.8;
constexpr double kLaterClimb = 2;

/// `fastslowEnemy` is the opponent's wheel spin over this.
constexpr double kSpinPerStep = 2000;
constexpr double kDawdlingPenalty = 2;

} // namespace

OpponentPace::OpponentPace(SharedState& state, const CarModel& car)
    : state_(state),
      redlineENEMY_(car.maxrpm + state.enemy.enemypower),
      revdropENEMY_(redlineENEMY_ + car.maxrpmLight + car.maxrpmDrop),
      niddlestepENEMY_(kFirstGearClimb + state.enemy.enemypower)
{}

double OpponentPace::stake() const
{
    return std::abs(state_.enemy.enemypower * SharedState::Enemy::controlEnemyMoving +
                    state_.enemy.fastslowEnemy);
}

void OpponentPace::apply(const Verdict& verdict)
{
    state_.enemy.shiftchangeEnemy = verdict.opponentGains ? stake() : -stake();
    if (verdict.wrongShift)
        ++state_.reactions.wrongshifts;
}

void OpponentPace::detectPlayer(const DrivingModel& player)
{
    SharedState::Enemy& enemy = state_.enemy;
    if (!enemy.firstaccel) {
        enemy.tyrespinextraENEMY += kWheelSpinStep;
        enemy.fastslowEnemy = enemy.tyrespinextraENEMY / kSpinPerStep;
    }

    const bool late = player.method() != ControlMethod::GasOnly && player.belowTopGear() &&
                      state_.reactions.reactioncounter > state_.reactions.shiftreactionnumber;
    if (late || !player.pulling()) {
        // While firstaccel is unset, the quotient above is worked out afresh each tick, so this 2
        // does not pile up from one slow tick to the next.
        if (!enemy.firstaccel)
            enemy.fastslowEnemy += kDawdlingPenalty;
        enemy.shiftchangeEnemy = stake();
        state_.nitro.nitrohelper = 0;
    }

    if (state_.traction.tcsreactioncounter > kTcsreactionlimit) {
        // A step of -3 becomes 3: a verdict that had the opponent falling back now has it gaining
        // at the same rate.
        enemy.shiftchangeEnemy = std::abs(enemy.shiftchangeEnemy);
        state_.nitro.nitrohelper = 0;
    }
}

bool OpponentPace::moveNiddleRPMENEMY(const CarModel& car)
{
    if (rpmvalueENEMY_ < redlineENEMY_) {
        rpmvalueENEMY_ = redlineENEMY_ + kLimiterBounce;
        return false;
    }
    if (rpmvalueENEMY_ >= kLowestRevs) {
        rpmvalueENEMY_ = kLowestRevs - 1;
        return false;
    }

    rpmvalueENEMY_ -= niddlestepENEMY_;
    // With 6 speeds the gear goes from 1 to 6 in five changes. After that the value falls on past
    // the redline and bounces there.
    if (rpmvalueENEMY_ > redlineENEMY_ + car.maxrpmLight || enemygear_ >= car.speeds)
        return false;
    state_.enemy.enemychangedspeed = true;
    ++enemygear_;
    niddlestepENEMY_ = kLaterClimb + state_.enemy.enemypower;
    rpmvalueENEMY_ += revdropENEMY_;
    return true;
}

} // namespace game
