/*
 * Connects the player's touches with the driving model, the sounds, the race texts and the
 * opponent's pace. Repeating tasks in `scope_` do the continuous work, and much is passed on
 * through the shared state. `showonscreen` starts the display and the counters, while
 * `triggerkmniddle` and `enemyAI` start the needles and the opponent separately. Paddle shifts and
 * automatic ones meet in `upshift`, which has the shift judged and applies the verdict.
 */
#include "modules/race/dashboard.h"

#include "modules/race/tick.h"

#include <utility>

namespace game {
namespace {

/// The horsepower that the player is credited with in a street race.
constexpr double kStreetBonus = 40;
/// How long an automatic upshift takes.
constexpr auto kShiftgearDelay = 100ms;
// With traction control off, the grip goes in one gear of this range.
constexpr int kLowestSlidingGear = 2;
constexpr int kHighestSlidingGear = 4;

// From a car's nose. A readout rises past the hero's bubble, so it starts clear of the bubble's left edge.
constexpr Vec2 kReadoutPlace{-180, -50};
constexpr Vec2 kHeroChatPlace{100, -140};
constexpr Vec2 kEnemyChatPlace{100, -40};

} // namespace

// The handlers and the ticks capture `this`, so the object has to stay where it was built.
Dashboard::Dashboard(Context& context, const Race& race, Group& dashboardGroup)
    : state_(context.state),
      random_(context.engine.random()),
      race_(race),
      group_(dashboardGroup),
      shiftReadouts_(context.engine.plane(engine::Plane::Front).add<Group>()),
      model_(state_, race.setup.method(), race.setup.heroModel(), race.setup.cars.driven().powerToWeight()),
      nitro_(state_.nitro, race.setup.nitrolevel, race.setup.nitroGain),
      soundClock_(context.engine.scheduler(), state_, model_, race.sounds),
      instruments_(group_, model_.topGear()),
      controls_(group_, {.paddlePressed = [this] { gearShifterControl(); },
                         .gasPressed = [this] { gasPedalControl(); },
                         .gasReleased = [this] { gasPedalReleased(); },
                         .nitroPressed = [this] { enableNitroFunction(); }}),
      scope_(context.engine.scheduler())
{}

Dashboard::~Dashboard()
{
    state_.race = {};
    state_.nitro = {};
    state_.outcome.falsestart = false;
    // Only the named members survive into the next race, and the rest return to their defaults.
    // The right side is built before the assignment, so it still reads the old power.
    state_.hero = {.heropower = state_.hero.heropower};
    state_.enemy = {.enemypower = state_.enemy.enemypower,
                    .shiftchangeEnemy = state_.enemy.shiftchangeEnemy,
                    .fastslowEnemy = 0};
    state_.reactions.firstreactioncounter = 0;
}

void Dashboard::showonscreen()
{
    state_.traction.gearboxspeedtcs = random_.between(kLowestSlidingGear, kHighestSlidingGear);
    // Without a limit for this race number, both reaction numbers keep the values they had.
    if (const auto limit = reactionLimit(race_.setup.raceNumber))
        state_.reactions.firstreactionnumber = state_.reactions.shiftreactionnumber = *limit;
    race_.sounds.caridle();

    // Counts the ticks from the start until `gasPedalControl` cancels it, which freezes the
    // reaction time. A press before the start leaves it at 0.
    getFirstRaction_ = scope_.every(kTick, [this] {
        if (state_.race.racestarted)
            ++state_.reactions.firstreactioncounter;
    });
    scope_.every(kTick, [this] { controlRaceChatBubble(); });
    if (model_.method() == ControlMethod::GearsOnly) { // no pedal will start the engine's note
        startFirstEngineSound_ = scope_.every(kTick, [this] {
            if (!state_.race.racestarted)
                return;
            // The task cancels itself, so the note starts only once.
            startFirstEngineSound_.cancel();
            race_.sounds.paspedalpressed({});
        });
    }

    // Without this first call the nitro button would show as built, ready or not, until the next
    // frame.
    refresh();
    scope_.eachFrame([this] { refresh(); });
}

void Dashboard::refresh()
{
    instruments_.show(model_);
    controls_.show(nitro_);
}

void Dashboard::triggerkmniddle()
{
    scope_.every(kTick, [this] { model_.speedometerControl(); });
    scope_.every(kTick, [this] { model_.moveNiddleBoost(); });
}

void Dashboard::enemyAI()
{
    scope_.every(kTick, [this] {
        if (!race_.pace.moveNiddleRPMENEMY(race_.setup.catalogue.generalinfo[state_.setup.chosencartorace]))
            return;
        // The previous tick is stopped first, so that accelerations do not pile up when the
        // opponent's needle reports again.
        enemyAdvance_.cancel();
        enemyAdvance_ = scope_.every(kTick, [this] { enemyAccelerate(); });
    });
    scope_.every(kTick, [this] { race_.pace.detectPlayer(model_); });
}

void Dashboard::enemyAccelerate()
{
    race_.enemy.raceaccelerationenemycar1();
    // Cleared after the call, so the first acceleration still finds the flag as it was.
    state_.enemy.firstaccel = false;
}

void Dashboard::gearShifterControl()
{
    if (model_.method() == ControlMethod::GasOnly)
        return;
    const bool gearsOnly = model_.method() == ControlMethod::GearsOnly;
    if (gearsOnly)
        soundClock_.start();

    // In gear 0 the paddle works even before the start and asks for the race to begin. After that
    // it shifts only during the race and below the top gear.
    if (model_.gear() == 0) {
        race_.sounds.gearboxSound();
        state_.race.starttherace = true;
        model_.engageFirstGear();
        race_.texts.removeBriefing();
        if (gearsOnly)
            startRevTick();
    } else if (model_.belowTopGear() && state_.race.racestarted) {
        race_.sounds.gearboxSound();
        // Shown before `upshift`, which sets the reaction counter back to 0.
        race_.texts.showspeedchangetime(*shiftReadouts_, race_.hero.nose() + kReadoutPlace);
        upshift();
        model_.finishUpshift();
    }
}

void Dashboard::gasPedalControl()
{
    const bool firstPress = !std::exchange(state_.race.gaspressedonce, true);
    getFirstRaction_.cancel();
    if (model_.method() == ControlMethod::GearsOnly)
        return;

    if (firstPress) {
        race_.texts.showreactiontime(group_, race_.hero.nose() + kReadoutPlace);
        race_.texts.setMood(ChatMood::Bad); // however quick it was, the opponent was quicker
    }
    // In gear 0 a press only stops the reaction count and, the first time, shows the readout. It
    // is therefore no false start.
    if (model_.gear() == 0)
        return;
    if (!state_.race.racestarted) {
        state_.outcome.falsestart = true;
        race_.texts.showFalseGeneralRaceChat(group_, race_.hero.nose() + kHeroChatPlace);
    }
    race_.texts.removeBriefing();
    model_.throttleOn();
    soundClock_.throttleOn();
    startRevTick();
}

void Dashboard::gasPedalReleased()
{
    if (model_.method() == ControlMethod::GearsOnly)
        return;
    // The rev tick keeps running, so the needle goes on being moved with the throttle off.
    model_.throttleOff();
    race_.texts.setMood(ChatMood::Bad);
    soundClock_.throttleOff();
}

void Dashboard::enableNitroFunction()
{
    // A tap is dropped without a ready bottle, before the start, or once the game is no longer
    // active.
    if (!nitro_.ready() || !state_.race.racestarted || !state_.race.gameActive)
        return;
    nitro_.fire();
    race_.sounds.nitro();
    nitroTick_ = scope_.every(kTick, [this] {
        nitro_.lessenNitroBar();
        if (nitro_.burning())
            return;
        nitroTick_.cancel();
        race_.texts.destroyReactions();
    });
}

void Dashboard::startRevTick()
{
    // Each press of the gas comes through here. A tick left over from the last press would move
    // the revs twice per tick.
    revTick_.cancel();
    revTick_ = scope_.every(kTick, [this] { tickRevs(); });
}

void Dashboard::tickRevs()
{
    const DrivingModel::RevTick tick = model_.moveNiddleRPM();
    if (tick.hitLimiter)
        race_.sounds.stonkofti();
    if (tick.shiftedDown)
        soundClock_.shiftedDown();
    if (!tick.inWindow)
        return;

    if (model_.method() == ControlMethod::GasOnly && model_.belowTopGear()) {
        upshift();
        // The paddle finishes its shift at once, while an automatic one stays unfinished for 100
        // ms.
        scope_.after(kShiftgearDelay, [this] { model_.finishUpshift(); });
    }
    // `changeGearReaction`: a tick in the window counts only from the next one. So the first automatic
    // upshift is always judged too early, and every later one inherits a count of 1.
    scope_.after(kTick, [this] { ++state_.reactions.reactioncounter; });
}

void Dashboard::upshift()
{
    model_.upshift();
    soundClock_.shiftedUp();

    // The bonus is spread over the car's weight: 40 over a weight of 1000 gives 0.04.
    const double powerbonus = kStreetBonus / race_.setup.cars.driven().weight;
    const Verdict verdict = judgeUpshift(state_, model_.method(), powerbonus);
    race_.pace.apply(verdict);
    if (verdict.mood != ChatMood::None)
        race_.texts.setMood(verdict.mood);

    race_.hero.raceaccelerationcar1();
    // Reset only after the verdict, so that the next shift is counted afresh.
    state_.reactions.reactioncounter = 0;
}

void Dashboard::controlRaceChatBubble()
{
    if (!state_.race.racestarted)
        return;
    const Vec2 heroPlace = race_.hero.nose() + kHeroChatPlace;
    const Vec2 enemyPlace = race_.enemy.nose() + kEnemyChatPlace;
    // The exchange comes first, so `chatting_` is set even after a false start. The opening chat
    // is then skipped for good, and only the moves below run.
    if (!std::exchange(chatting_, true) && !state_.outcome.falsestart) {
        race_.texts.showGeneralRaceChat(group_, heroPlace);
        race_.texts.showEnemyGeneralRaceChat(group_, enemyPlace);
    }
    race_.texts.moveGeneralRaceChat(heroPlace.x);
    race_.texts.moveEnemyGeneralRaceChat(enemyPlace.x);
}

} // namespace game
