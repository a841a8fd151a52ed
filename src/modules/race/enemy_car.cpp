/*
 * Turns the shared race state into the opponent's movement. The constructor derives the first step
 * from the power ratio; the launch and the race steps read the current value back, so a change to
 * it counts from the next move. Neither moves the car while the race is inactive.
 */
#include "modules/race/enemy_car.h"

#include <utility>

namespace game {
namespace {

constexpr auto kRockPeriod = 700ms;
/// Degrees of wheel for each unit of road speed.
constexpr double kWheelTurn = 10;

Color anyPaint(engine::Random& random)
{
    const auto share = [&random] { return static_cast<float>(random.between(0, 255)) / 255; };
    return {share(), share(), share()};
}

} // namespace

EnemyCar::EnemyCar(Context& context, const RaceSetup& setup, Group& group, float lane)
    : state_(context.state),
      car_(group, setup.catalogue, {setup.opponent.id, anyPaint(context.engine.random()), kRockPeriod}, lane),
      scope_(context.engine.scheduler())
{
    SharedState::Enemy& enemy = state_.enemy;
    state_.setup.chosencartorace = setup.opponent.id;
    enemy.enemypower = setup.opponent.powerToWeight();
    enemy.shiftchangeEnemy = enemy.enemypower * 2 + enemy.fastslowEnemy;
}

void EnemyCar::advanceWhileRacing(double distance)
{
    if (state_.race.gameActive)
        car_.advance(distance);
}

void EnemyCar::enemycaranimation()
{
    scope_.eachFrame([this] {
        car_.turnWheels(state_.race.scrollingSpeed * kWheelTurn + state_.enemy.tyrespinextraENEMY);
    });
}

void EnemyCar::firstaccelerationenemycar2()
{
    car_.playStartEffects();
    car_.launch([this] { advanceWhileRacing(SharedState::Race::spinspeed + state_.enemy.shiftchangeEnemy); });
}

void EnemyCar::raceaccelerationenemycar1()
{
    if (!state_.race.gameActive)
        return;
    // The player's nitro shows as the opponent falling back: a step of 3 less a `nitrohelper` of 5
    // moves it by -2.
    car_.advance(state_.enemy.shiftchangeEnemy - state_.nitro.nitrohelper);
    // Reading the flag clears it, so one gear change gives one flame. The return above leaves it
    // set.
    if (std::exchange(state_.enemy.enemychangedspeed, false))
        car_.playGearChangeFlame();
}

} // namespace game
