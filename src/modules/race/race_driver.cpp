/*
 * Runs a race as a set of timers that work together through the shared state. Once the countdown
 * is armed, the lights step once a second until green, unless a false start cuts them short. Both
 * ways lead through start(), which sets the road scrolling; each frame then moves the scenery,
 * follows the nitro and looks for the finish. The end, at the line or on the false start's timer,
 * goes through endRace(), which books the outcome before the panel shows it.
 */
#include "modules/race/race_driver.h"

#include "modules/race/tick.h"

namespace game {
namespace {

/// Metres, a quarter of a mile. The finish line rolls in once they have been run.
constexpr double kDistance = 402;

// From the middle of the road.
constexpr float kHeroLane = -85;
constexpr float kEnemyLane = 20;
constexpr Vec2 kTutorialFromNose{-100, -140};

constexpr auto kAutomaticArming = 2000ms;
constexpr auto kLightStep = 1000ms;
constexpr auto kFalseStartRun = 3000ms;
constexpr auto kFinishDelay = 2000ms;
constexpr auto kShakeTime = 50ms;
/// Content units.
constexpr int kHardestJolt = 5;
/// The horsepower that each street win can add to the next opponent.
constexpr int kMostOpponentGain = 4;

} // namespace

RaceDriver::RaceDriver(Context& context, Group& view, Action onStart)
    : context_(context),
      state_(context.state),
      view_(view),
      onStart_(std::move(onStart)),
      setup_(context),
      dashboardGroup_(context.engine.plane(engine::Plane::Front).add<Group>()),
      sounds_(context.engine, setup_.player),
      texts_(context, setup_),
      pace_(state_, setup_.catalogue.generalinfo[setup_.opponent.id]),
      scenery_(view, context.engine.random()),
      hero_(context, setup_, scenery_.farLane(), scenery_.roadY() + kHeroLane),
      enemy_(context, setup_, view, scenery_.roadY() + kEnemyLane),
      lights_(view),
      birds_(view, scenery_.roadY()),
      briefing_(view.add<Group>()),
      dashboard_(context, {setup_, hero_, enemy_, pace_, sounds_, texts_}, *dashboardGroup_),
      panel_(context),
      scope_(context.engine.scheduler())
{}

void RaceDriver::fireup()
{
    const ScreenMetrics& screen = context_.engine.screen();
    texts_.showthemTutorial1(briefing_, hero_.nose() + kTutorialFromNose);
    texts_.showracenumber(briefing_, {screen.right - 200, screen.cy});
    dashboard_.showonscreen();

    // With a paddle, the first gear arms the countdown. Started before the lights, this timer also fires
    // first.
    if (setup_.method() == ControlMethod::GasOnly)
        scope_.after(kAutomaticArming, [this] { letracestartFunction(); });
    falseStartWatch_ = scope_.eachFrame([this] { wrongStartEnable(); });
    scope_.every(kLightStep, [this] { stepStartLights(); });
    scope_.every(kTick, [this] {
        if (state_.race.racestarted)
            birds_.flyBirdie(state_.race.scrollingSpeed);
    });
}

void RaceDriver::stepStartLights()
{
    // The timer is not cancelled at the start, so these flags keep it idle both before the
    // countdown is armed and once the race is on.
    if (!state_.race.starttherace || state_.race.racestarted || state_.outcome.falsestart)
        return;
    lights_.step();
    if (lights_.lamp() == StartLights::Lamp::Green)
        greenLight();
    else
        sounds_.countdown();
}

void RaceDriver::start()
{
    // The watch runs each frame and would start the race again after a false start if it were not
    // cancelled here.
    falseStartWatch_.cancel();
    sounds_.stopIDLE();
    onStart_();
    sounds_.countdown();
    sounds_.racemusic();
    // gameActive lets the road scroll and is cleared when the race ends. racestarted is not
    // cleared with it, which keeps the lights from stepping again.
    state_.race.gameActive = true;
    state_.race.racestarted = true;
    scope_.eachFrame([this] { enterFrameBG(); });
}

void RaceDriver::greenLight()
{
    start();
    dashboard_.enemyAI();
    texts_.removeBriefing();
    launchPoll_ = scope_.every(kTick, [this] { launchHeroWhenAllowed(); });
    enemy_.enemycaranimation();
    enemy_.firstaccelerationenemycar2();
}

void RaceDriver::wrongStartEnable()
{
    if (!state_.outcome.falsestart)
        return;
    scope_.after(kFalseStartRun, [this] { wrongStartLose(); });
    start();
    launchHero();
}

void RaceDriver::wrongStartLose()
{
    endRace(false);
    showResult();
}

void RaceDriver::launchHeroWhenAllowed()
{
    if (setup_.method() != ControlMethod::GearsOnly && !state_.race.gaspressedonce)
        return;
    // Cancelled before the launch, so that the next tick does not launch the car a second time.
    launchPoll_.cancel();
    launchHero();
}

void RaceDriver::launchHero()
{
    hero_.caranimation();
    hero_.firstaccelerationcar2();
    dashboard_.triggerkmniddle();
}

void RaceDriver::enterFrameBG()
{
    if (state_.race.gameActive)
        moveBg();
    if (state_.outcome.falsestart)
        enemy_.falseaccelerationenemycar();
}

void RaceDriver::moveBg()
{
    scenery_.scroll(state_.race.scrollingSpeed);
    followNitro();
    if (state_.race.countdistance >= kDistance)
        scenery_.moveFinishLine(state_.race.scrollingSpeed);
    // A false start is lost on its timer, however far the car gets.
    if (hero_.heroPositionX() >= scenery_.finishLineX() && !state_.outcome.falsestart)
        finish();
}

// Asked each frame, but nitroShake() renews itself, so a new one is begun only when none is
// running.
void RaceDriver::followNitro()
{
    if (!state_.nitro.nitroon)
        shake_.cancel();
    else if (!shake_.running())
        nitroShake(1);
}

void RaceDriver::nitroShake(float side)
{
    const auto jolt = [&] {
        return side * static_cast<float>(context_.engine.random().between(1, kHardestJolt));
    };
    // Each jolt starts the next with the side reversed, so draws of 1 to 5 on both axes are
    // followed by draws of -1 to -5, until shake_ is cancelled.
    shake_ = scope_.transition(
        view_,
        {.time = kShakeTime, .x = jolt(), .y = jolt(), .onComplete = [this, side] { nitroShake(-side); }});
}

// The race ends when the player's car reaches the line, wherever the opponent is. The opponent
// wins only if it is strictly ahead at that moment: level cars count as a win for the player.
void RaceDriver::finish()
{
    sounds_.stopEngine();
    endRace(hero_.heroPositionX() >= enemy_.enemyPositionX());
    hero_.accelerateoncomplete();
    enemy_.enemyaccelerateoncomplete();
    scope_.after(kFinishDelay, [this] { showResult(); });
}

void RaceDriver::endRace(bool won)
{
    shake_.cancel();
    // With this cleared, enterFrameBG() no longer calls moveBg(), so finish() does not run again
    // on the frames before the panel appears.
    state_.race.gameActive = false;
    state_.outcome.racewon = won;
    if (won) {
        state_.reactions.clearShifts();
        if (!setup_.championship)
            state_.series.enemystronger += context_.engine.random().between(1, kMostOpponentGain);
    } else {
        // Any defeat, in a championship too, ends the run: street wins that drew 3 and 2 leave 5
        // here, and a loss takes it back to 0.
        state_.series.enemystronger = 0;
    }
    // The race's whole outcome is saved as one, now: the result panel only shows it, two seconds later.
    context_.saves.asOneSave([&] {
        if (setup_.championship)
            bookChampionshipRace(won);
        panel_.bookRace();
    });
}

void RaceDriver::bookChampionshipRace(bool won)
{
    // A copy is changed and saved. setup_ keeps the race as it was entered, so
    // lastOfChampionship() still answers for the race just run.
    ChampionshipProgress progress = setup_.progress;
    Championship& championship = progress.current();
    // With race 3 due, a win stores 4, while a defeat at any point goes back to 1.
    championship.currentrace = won ? championship.raceDue() + 1 : 1;
    if (!won)
        championship.activated = false; // the entry fee is forfeit
    context_.saves.saveRecord(progress);
}

} // namespace game
