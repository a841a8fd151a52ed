#pragma once

#include "data/cardatastable.h"
#include "data/shared_state.h"

namespace game {

/// How far from the redline the limiter throws either car's rev value.
inline constexpr double kLimiterBounce = 20;
/// Degrees of extra turn that either car's wheels gain in a tick under power.
inline constexpr double kWheelSpinStep = 25;

/// The player's engine and gearbox: turns gear and throttle into revs, speed and distance, a tick at a time.
///
/// Revs are counted backwards: 870 is rest, and the value falls as the engine speeds up, through the shift
/// window (`maxrpmLight` wide) to the redline just above 0. Every step is a fixed amount a tick, and the
/// odd numbers are what gives the game its feel. It draws nothing, plays nothing and keeps no time.
class DrivingModel {
public:
    static constexpr double kRestingRevs = 870;
    static constexpr double kRestingBoost = 740;

    /// What the instruments show. They lag behind the model wherever it does not refresh them.
    struct Readings {
        double revs = kRestingRevs;
        double boost = kRestingBoost;
        int speed = 0; ///< Km/h.
        bool shiftLight = false;
    };

    /// What happened in one tick of the revs.
    struct RevTick {
        bool inWindow = false; ///< In the shift window, or past it.
        bool hitLimiter = false;
        bool shiftedDown = false;
    };

    /// `powerratio` is the car's horsepower a kilogram. A gearbox that shifts by itself starts in first.
    DrivingModel(SharedState& state, ControlMethod method, const CarModel& car, double powerratio);

    ControlMethod method() const { return method_; }
    int gear() const { return state_.hero.gearboxspeed; }
    int topGear() const { return topGear_; }
    bool belowTopGear() const { return gear() < topGear_; }
    bool throttleopen() const { return throttleopen_; }
    /// The throttle is open, or is held open for a player who only shifts.
    bool pulling() const { return throttleopen_ || method_ == ControlMethod::GearsOnly; }
    const Readings& readings() const { return readings_; }

    void engageFirstGear();
    /// Only below the top gear. The shift light and the limiter hold on until `finishUpshift`.
    void upshift();
    void finishUpshift();
    void throttleOn();
    void throttleOff();

    // The ticks, which act only while the race is running.
    RevTick moveNiddleRPM();
    void speedometerControl();
    void moveNiddleBoost();

private:
    bool launched() const;
    void dropRevs();
    void setRising(double climb);
    void setFalling();
    double rpmgearsteps() const;
    double speedStep() const;

    SharedState& state_;
    ControlMethod method_;
    int topGear_;
    double powerratio_;
    double redline_;
    double windowStart_;
    double revdrop_; ///< What a gear change does to the revs.

    double rpmvalue_ = kRestingRevs;
    double niddlestep_ = 0; ///< Taken off the rev value each tick: negative while the revs fall.
    double boostvalue_ = kRestingBoost;
    double boostStep_ = 0;
    double herospeed_ = 0; ///< Km/h.
    bool throttleopen_ = false;
    bool accelerationon_ = true; ///< False from a hit of the limiter until the next upshift.
    Readings readings_;
};

} // namespace game
