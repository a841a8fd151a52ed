#include "modules/race/driving_model.h"

#include "engine/rounding.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

constexpr int kMostGears = 7;
template <class Value>
using ByGear = Numbered<Value, kMostGears>;

constexpr double kFirstGearClimb = 7.8;
/// From second gear on, the climb is first gear's over this, less the power ratio.
constexpr ByGear<double> kClimbDivisors{{0, 2, 2.5, 3, 3.5, 3.5, 3.5}};
/// So slow that a top gear from fifth on never meets the limiter.
constexpr double kTopGearClimb = 0.05;
/// When the gas is pressed anew in a high gear of a manual gearbox.
constexpr double kHighGearClimb = 2;
constexpr int kFirstHighGear = 5;

constexpr long kDownshiftFrom = 700;
constexpr long kDownshiftTo = 710;

constexpr ByGear<double> kBoostgearsteps{{0.7, 0.6, 0.5, 0.4, 0.3, 0.3, 0.3}};
constexpr double kBoostNeedleGain = 10;
constexpr double kFullBoost = 330;

/// The speed grows by the power ratio over these, or not at all where they are 0.
constexpr ByGear<double> kSpeedDivisors{{0.5, 0.7, 0.71, 0.73, 8, 1.2, 0}};
constexpr ByGear<double> kTopGearSpeedDivisors{{0, 0, 0, 0, 1.4, 16, 0}};
/// Km/h. Even a gear that adds no speed gets a standing car up to this, or its race would never end.
constexpr double kCrawl = 20;
/// Metres a tick for each km/h.
constexpr double kDistanceStep = 0.005;
constexpr double kDistanceStepOnLimiter = 0.01;

/// Beyond this the climb of second gear would be infinite. No car that the workshop can build comes near it.
constexpr double kGreatestPowerRatio = 1.9;
/// Below this a car might never reach the finish. The weakest one on sale has six times as much.
constexpr double kLeastPowerRatio = 0.01;

} // namespace

DrivingModel::DrivingModel(SharedState& state, ControlMethod method, const CarModel& car, double powerratio)
    : state_(state),
      method_(method),
      topGear_(car.speeds),
      powerratio_(std::clamp(powerratio, kLeastPowerRatio, kGreatestPowerRatio)),
      redline_(car.maxrpm + powerratio_),
      windowStart_(redline_ + car.maxrpmLight),
      revdrop_(windowStart_ + car.maxrpmDrop),
      niddlestep_(kFirstGearClimb + powerratio_),
      boostStep_(kBoostgearsteps[1] + powerratio_)
{
    if (method_ == ControlMethod::GasOnly)
        state_.hero.gearboxspeed = 1;
}

double DrivingModel::rpmgearsteps() const
{
    return gear() == 1 ? kFirstGearClimb : kFirstGearClimb / (kClimbDivisors[gear()] - powerratio_);
}

void DrivingModel::setRising(double climb)
{
    niddlestep_ = climb + powerratio_;
    boostStep_ = kBoostgearsteps[gear()] + powerratio_;
}

void DrivingModel::setFalling()
{
    setRising(rpmgearsteps());
    niddlestep_ = -niddlestep_;
}

void DrivingModel::dropRevs()
{
    boostvalue_ = kRestingBoost;
    rpmvalue_ += revdrop_;
}

void DrivingModel::engageFirstGear()
{
    state_.hero.gearboxspeed = 1;
    dropRevs();
}

void DrivingModel::upshift()
{
    ++state_.hero.gearboxspeed;
    if (method_ != ControlMethod::GearsAndGas || throttleopen_)
        setRising(gear() < kFirstHighGear || belowTopGear() ? rpmgearsteps() : kTopGearClimb);
    dropRevs();
}

void DrivingModel::finishUpshift()
{
    readings_.shiftLight = false;
    accelerationon_ = true;
}

void DrivingModel::throttleOn()
{
    throttleopen_ = true;
    if (method_ == ControlMethod::GasOnly || gear() < kFirstHighGear)
        setRising(rpmgearsteps());
    else
        setRising(belowTopGear() ? kHighGearClimb : kTopGearClimb);
}

void DrivingModel::throttleOff()
{
    state_.nitro.nitrohelper = 0;
    if (gear() > 0)
        setFalling();
    throttleopen_ = false;
    boostvalue_ = kRestingBoost;
}

DrivingModel::RevTick DrivingModel::moveNiddleRPM()
{
    if (!state_.race.racestarted || !state_.race.gameActive)
        return {};

    RevTick tick;
    if (rpmvalue_ < redline_) {
        readings_.revs = rpmvalue_ = redline_ + kLimiterBounce;
        accelerationon_ = false;
        tick.hitLimiter = true;
        return tick;
    }
    if (rpmvalue_ >= kRestingRevs) {
        readings_.revs = rpmvalue_ = kRestingRevs - 1;
        return tick;
    }

    readings_.revs = rpmvalue_ -= niddlestep_;
    if (pulling())
        state_.hero.tyrespinextra += kWheelSpinStep;
    else if (state_.hero.tyrespinextra > 0)
        state_.hero.tyrespinextra -= kWheelSpinStep;

    if (rpmvalue_ > kRestingRevs) { // the engine has died away
        herospeed_ = 0;
        readings_.speed = 0;
    }

    // The catalogue may set the redline and the drop anywhere, and a shift can then throw the revs far past
    // what a whole number holds.
    const long revs = engine::rounded<long>(rpmvalue_);
    tick.shiftedDown = !pulling() && gear() > 1 && revs >= kDownshiftFrom && revs <= kDownshiftTo;
    if (tick.shiftedDown) {
        rpmvalue_ -= revdrop_;
        --state_.hero.gearboxspeed;
        setFalling();
    }

    tick.inWindow = rpmvalue_ <= windowStart_;
    if (tick.inWindow && belowTopGear())
        readings_.shiftLight = true;
    return tick;
}

bool DrivingModel::launched() const
{
    return state_.race.gameActive && (method_ == ControlMethod::GearsOnly || state_.race.gaspressedonce);
}

double DrivingModel::speedStep() const
{
    if (gear() == 0)
        return 0;
    const double divisor = belowTopGear() ? kSpeedDivisors[gear()] : kTopGearSpeedDivisors[gear()];
    if (divisor == 0)
        return pulling() && herospeed_ < kCrawl ? powerratio_ : 0;
    return pulling() ? powerratio_ / divisor + state_.nitro.nitroextraboost : -powerratio_ / divisor;
}

void DrivingModel::speedometerControl()
{
    if (!launched())
        return;
    if (!accelerationon_) {
        state_.race.countdistance += std::round(herospeed_) * kDistanceStepOnLimiter;
        return;
    }
    herospeed_ = std::max(0.0, herospeed_ + speedStep());
    // The speed is held down for good only by the finish, which a damaged file can keep a car from reaching.
    readings_.speed = engine::rounded<int>(herospeed_);
    state_.race.countdistance += readings_.speed * kDistanceStep;
    state_.race.scrollingSpeed = herospeed_;
}

void DrivingModel::moveNiddleBoost()
{
    if (!launched() || boostvalue_ <= kFullBoost)
        return;
    if (pulling())
        boostvalue_ -= kBoostNeedleGain * boostStep_;
    readings_.boost = boostvalue_;
}

} // namespace game
