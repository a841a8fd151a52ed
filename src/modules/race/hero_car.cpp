/*
 * Moves the player's car in bursts and lets a loss of grip pull it off its lane. An upshift zeroes
 * the grip's frame counter, the frame callback counts it up and the ticks of the push test it, so
 * a loss needs both callbacks at work. Samples from the gyroscope end the loss.
 */
#include "modules/race/hero_car.h"

#include "modules/race/tick.h"

#include <utility>

namespace game {
namespace {

constexpr auto kRockPeriod = 800ms;
constexpr int kPushTicks = 50;
/// Frames after an upshift. The grip can go only while its push lasts.
constexpr int kEarliestLoss = 10;
constexpr int kLatestLoss = kPushTicks;
/// Degrees of wheel for each unit of road speed.
constexpr double kWheelTurn = 50;

} // namespace

HeroCar::HeroCar(Context& context, const RaceSetup& setup, Group& group, float lane)
    : state_(context.state),
      car_(group, setup.catalogue,
           {setup.cars.chosencar, setup.cars.upgradelook[setup.cars.chosencar].tint(), kRockPeriod}, lane),
      grip_(state_, setup.player.driving.tcsonoff,
            context.engine.random().between(kEarliestLoss, kLatestLoss)),
      hint_(context.engine),
      scope_(context.engine.scheduler())
{
    state_.hero.heropower = setup.cars.driven().powerToWeight();
    context.engine.gyroscope().connect(scope_, [this](float degrees) {
        // The hint comes first because `accelFunction` may end the loss: the sample that restores
        // the grip still reaches it.
        if (grip_.lost())
            hint_.turnPhone(degrees);
        grip_.accelFunction(degrees);
    });
}

void HeroCar::caranimation()
{
    scope_.eachFrame([this] {
        car_.turnWheels(state_.race.scrollingSpeed * kWheelTurn + state_.hero.tyrespinextra);
        if (state_.race.gameActive)
            grip_.advance();
        // Outside the check, so a car that has strayed keeps its offset when the race stops.
        car_.setOffset(grip_.offset());
        hint_.setVisible(grip_.lost());
    });
}

void HeroCar::firstaccelerationcar2()
{
    car_.launch([this, moving = false]() mutable {
        if (!state_.race.gameActive)
            return;
        // The flag lives in the closure, so the effects play once, at the first call that finds
        // the race active.
        if (!std::exchange(moving, true))
            car_.playStartEffects();
        creep();
    });
}

void HeroCar::raceaccelerationcar1()
{
    grip_.shiftedUp();
    car_.playGearChangeFlame();
    scope_.repeat(kPushTicks, kTick, [this] {
        // Ahead of the check, so the flame goes out even if the race stops during the push.
        car_.hideStartFlame();
        if (!state_.race.gameActive)
            return;
        grip_.test();
        creep();
    });
}

} // namespace game
