/*
 * Checks the rules of a race by running its parts one tick at a time: the needle and speed of the
 * player's car, the nitro bottle, the opponent's pace, the verdict on an upshift and the loss of
 * grip. The parts share the fixture's SharedState, so a test sets fields there, runs ticks and
 * reads other fields back. The revs reading runs backwards: it falls as the engine climbs, down to
 * 20.1 at the limiter, and rises past kRestingRevs as the engine dies down.
 */
#include "modules/race/grip.h"
#include "modules/race/nitro_bottle.h"
#include "modules/race/opponent_pace.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using enum ControlMethod;
using testing::ElementsAre;

class RaceRules : public testing::Test {
protected:
    RaceRules() { state.race = {.racestarted = true, .gameActive = true, .gaspressedonce = true}; }

    /// A five-speed car of 0.1 horsepower a kilogram in first gear, with the throttle open.
    DrivingModel underWay(ControlMethod method)
    {
        DrivingModel model(state, method, car, 0.1);
        // GasOnly leaves out the first gear and GearsOnly the throttle; GearsAndGas needs both.
        if (method != GasOnly)
            model.engageFirstGear();
        if (method != GearsOnly)
            model.throttleOn();
        // One tick is already spent here, so counts made by the tests start after it.
        model.moveNiddleRPM();
        return model;
    }

    static int ticksToWindow(DrivingModel& model)
    {
        // Counting starts at 1 because the call that ends the loop is a tick too. The loop has no
        // other end, so the car must be able to reach the window in its present gear.
        int ticks = 1;
        while (!model.moveNiddleRPM().inWindow)
            ++ticks;
        return ticks;
    }

    static void shiftToTopGear(DrivingModel& model)
    {
        // Each shift waits for the window and is finished before the next one begins.
        while (model.belowTopGear()) {
            ticksToWindow(model);
            model.upshift();
            model.finishUpshift();
        }
    }

    SharedState state;
    CarModel car{.speeds = 5};
};

TEST_F(RaceRules, TheRevsClimbMoreSlowlyInEveryGearAndBarelyInTheTopOne)
{
    DrivingModel model = underWay(GasOnly);
    EXPECT_EQ(model.readings().revs, 869);
    EXPECT_EQ(ticksToWindow(model), 98);
    EXPECT_TRUE(model.readings().shiftLight);

    for (const double climb : {4.105, 3.25, 2.69, 0.05}) {
        // An upshift and one tick must leave the reading 350 - climb above the old one: 345.895
        // higher in second gear, 349.95 in fifth.
        const double dropped = model.readings().revs + 350.1;
        model.upshift();
        model.moveNiddleRPM();
        EXPECT_NEAR(dropped - model.readings().revs, climb + 0.1, 0.001) << "gear " << model.gear();
        // No shift follows the top gear, so there is no window to wait for.
        if (model.belowTopGear())
            ticksToWindow(model);
    }
}

TEST_F(RaceRules, PressingTheGasAnewInTopGearRunsOnlyTheAutomaticIntoTheLimiter)
{
    // Pressing anew makes a tick take 2.294 + 0.1 off the reading with GasOnly. With GearsAndGas
    // it stays at 0.05 + 0.1, the ordinary climb of the top gear.
    for (const auto& [method, climb] : {std::pair{GasOnly, 2.294}, {GearsAndGas, 0.05}}) {
        DrivingModel model = underWay(method);
        shiftToTopGear(model);
        model.moveNiddleRPM();
        const double before = model.readings().revs;
        model.throttleOn();
        model.moveNiddleRPM();
        EXPECT_NEAR(before - model.readings().revs, climb + 0.1, 0.001);
    }
}

TEST_F(RaceRules, TheLimiterFreezesTheSpeedAndDoublesTheDistanceUntilAnUpshift)
{
    DrivingModel model = underWay(GearsOnly);
    // The needle moves first in each tick, and the tick that hits the limiter ends the loop before
    // the speed is updated. The snapshot below therefore holds the speed at which the car is
    // frozen.
    while (!model.moveNiddleRPM().hitLimiter)
        model.speedometerControl();
    EXPECT_DOUBLE_EQ(model.readings().revs, 20.1);

    const SharedState::Race before = state.race;
    model.speedometerControl();
    EXPECT_EQ(state.race.scrollingSpeed, before.scrollingSpeed);
    EXPECT_NEAR(state.race.countdistance - before.countdistance, model.readings().speed * 0.01, 1e-9);

    model.upshift();
    model.finishUpshift();
    model.speedometerControl();
    // The speed did not change on the limiter, so the difference from the snapshot is what the
    // first tick after the shift adds: 0.1 / 0.7, about 0.143.
    EXPECT_NEAR(state.race.scrollingSpeed - before.scrollingSpeed, 0.1 / 0.7, 1e-9);
}

TEST_F(RaceRules, WithTheGasReleasedItShiftsDownToFirstAndStops)
{
    DrivingModel model = underWay(GasOnly);
    shiftToTopGear(model);
    // Gathers speed first, so that the 0 at the end means a car that has stopped and not one that
    // never moved.
    for (int tick = 0; tick < 2000; ++tick)
        model.speedometerControl();
    model.throttleOff();

    std::vector<int> gears;
    // The reading rises as the revs die down, so the loop ends once it has passed the resting
    // mark.
    while (model.readings().revs <= DrivingModel::kRestingRevs) {
        if (model.moveNiddleRPM().shiftedDown)
            gears.push_back(model.gear());
    }
    EXPECT_THAT(gears, ElementsAre(4, 3, 2, 1));
    model.speedometerControl();
    EXPECT_EQ(state.race.scrollingSpeed, 0);
}

TEST_F(RaceRules, AStrongerNitroBurnsOutSooner)
{
    for (const auto& [level, expectedTicks] : {std::pair{1, 136}, {31, 111}}) {
        NitroBottle nitro(state.nitro, level, 2 * level);
        nitro.fire();
        for (int tick = 0; tick < expectedTicks; ++tick)
            nitro.lessenNitroBar();
        // Level 1 adds 0.2 + 1 / 500 = 0.202 a tick, which makes 27.472 after 136 ticks; level 31
        // adds 0.262 and reaches 29.082 after 111. The next tick empties the bottle and clears the
        // boosts.
        EXPECT_NEAR(state.nitro.nitrohelper, expectedTicks * (0.2 + level / 500.0), 1e-9);
        nitro.lessenNitroBar();
        EXPECT_FALSE(nitro.burning() || nitro.ready());
        EXPECT_EQ(state.nitro.nitrohelper + state.nitro.nitroextraboost, 0);
    }
}

TEST_F(RaceRules, TheOpponentChangesGearToAFixedSchedule)
{
    struct Case {
        double power;
        int first;
        int every;
    };
    // Power 0.2 gives changes at ticks 31, 114, 197 and 280. Running on to tick 999 shows that a
    // five-speed car makes no fifth change.
    for (const auto& [power, first, every] : {Case{0.2, 31, 83}, {0.06, 32, 88}, {0.32, 31, 79}}) {
        state.enemy.enemypower = power;
        OpponentPace pace(state, car);
        std::vector<int> changes;
        for (int tick = 1; tick < 1000; ++tick) {
            if (pace.moveNiddleRPMENEMY(car))
                changes.push_back(tick);
        }
        EXPECT_THAT(changes, ElementsAre(first, first + every, first + 2 * every, first + 3 * every))
            << power;
    }
}

TEST_F(RaceRules, TheStakeGrowsAndAClosedThrottleHandsItToTheOpponent)
{
    DrivingModel player = underWay(GasOnly);
    state.enemy = {.enemypower = 0.2, .firstaccel = false};
    OpponentPace pace(state, car);
    for (int tick = 0; tick < 300; ++tick)
        pace.detectPlayer(player);
    pace.apply({.opponentGains = false});
    EXPECT_DOUBLE_EQ(state.enemy.shiftchangeEnemy, -5.75);

    player.throttleOff();
    state.nitro.nitrohelper = 9;
    pace.detectPlayer(player);
    // The sign turns and the amount grows by 1.35: 5.75 * 1.35 = 7.7625. What the nitro had added
    // is dropped in the same call.
    EXPECT_DOUBLE_EQ(state.enemy.shiftchangeEnemy, 7.7625);
    EXPECT_EQ(state.nitro.nitrohelper, 0);
}

TEST_F(RaceRules, Verdicts)
{
    constexpr Verdict kFallBack{false, ChatMood::Good};
    constexpr Verdict kGain{true, ChatMood::Bad};
    constexpr Verdict kSilentGain{true, ChatMood::None, true};
    constexpr auto kChampionship = RaceKind::Championship;
    struct Case {
        const char* what;
        ControlMethod method;
        Verdict expected;
        // The defaults from here on sit at the last value that still passes, so a row with 16 or
        // 101 is just one step beyond its limit.
        RaceKind kind = RaceKind::Street;
        int count = 15;
        double enemypower = 0.1; // the player has 0.125, and a street bonus of as much again
        int start = 15;
        int wrongshifts = 0;
        int slide = 100;
    };
    // Each way of driving is judged by its own limits: a slow start costs GasOnly but not
    // GearsAndGas, and an earlier bad shift costs GearsOnly but not GearsAndGas. Equal power is
    // decided differently by kind of race: on the street 0.125 + 0.125 = 0.25 still holds the
    // opponent back, while in a championship 0.125 against 0.125 lets him gain.
    const std::vector<Case> cases{
        {"at every limit", GasOnly, kFallBack},
        {"at every limit", GearsOnly, kFallBack, kChampionship},
        {"at every limit", GearsAndGas, kFallBack},
        {.what = "slow start", .method = GasOnly, .expected = kGain, .start = 16},
        {.what = "slow start", .method = GearsAndGas, .expected = kFallBack, .start = 16},
        {.what = "early", .method = GasOnly, .expected = kGain, .count = 0},
        {.what = "early", .method = GearsOnly, .expected = {true, ChatMood::Bad, true}, .count = 0},
        {.what = "late", .method = GearsOnly, .expected = kSilentGain, .count = 16},
        {.what = "late", .method = GearsAndGas, .expected = kGain, .count = 16},
        {.what = "after a bad shift", .method = GearsOnly, .expected = kGain, .wrongshifts = 1},
        {.what = "after a bad shift", .method = GearsAndGas, .expected = kFallBack, .wrongshifts = 1},
        {.what = "long slide", .method = GasOnly, .expected = kGain, .slide = 101},
        {.what = "long slide", .method = GearsOnly, .expected = kGain, .slide = 101},
        {.what = "equal with the bonus", .method = GearsAndGas, .expected = kFallBack, .enemypower = 0.25},
        {.what = "weaker", .method = GasOnly, .expected = {true, ChatMood::Good}, .enemypower = 0.26},
        {.what = "weaker", .method = GearsOnly, .expected = kGain, .enemypower = 0.26},
        {"equal", GasOnly, kGain, kChampionship, 1, 0.125},
        {"equal", GearsOnly, kSilentGain, kChampionship, 1, 0.125},
        {"equal", GearsAndGas, kGain, kChampionship, 1, 0.125},
    };
    for (const Case& test : cases) {
        state.setup.racekind = test.kind;
        state.hero.heropower = 0.125;
        state.enemy.enemypower = test.enemypower;
        // Assigning the whole struct means that no counter is left over from the row before.
        state.reactions = {.firstreactioncounter = test.start,
                           .reactioncounter = test.count,
                           .wrongshifts = test.wrongshifts};
        state.traction.tcsreactioncounter = test.slide;
        EXPECT_EQ(judgeUpshift(state, test.method, 0.125), test.expected)
            << test.what << ", method " << static_cast<int>(test.method);
    }
}

TEST_F(RaceRules, ASlideWeavesUntilFourRealTurnsAndSoDoesASecondOne)
{
    state.hero.gearboxspeed = state.traction.gearboxspeedtcs = 3;
    Grip grip(state, TractionControl::Off, 10);
    // Grip must hold through nine frames and be gone after the tenth, the number given to Grip
    // above.
    const auto slide = [&] {
        grip.shiftedUp();
        for (int frame = 0; frame < 10; ++frame) {
            EXPECT_FALSE(grip.lost());
            grip.advance();
            grip.test();
        }
        EXPECT_TRUE(grip.lost());
    };
    const auto recover = [&] {
        // Turns of at least 2 degrees count, to either side, and a big one counts once: 2, -2 and
        // 30 make three and -1.9 none, so the 2 further down is the fourth.
        for (const float degrees : {2.0F, -1.9F, -2.0F, 30.0F})
            grip.accelFunction(degrees);
        EXPECT_TRUE(grip.lost());
        grip.accelFunction(2);
        EXPECT_FALSE(grip.lost());
    };

    slide();
    std::vector<float> offsets;
    for (int frame = 0; frame < 45; ++frame) {
        grip.advance();
        offsets.push_back(grip.offset());
    }
    // The offset moves by 2 a frame between -16 and 18. From 2 it falls to -16 at index 9, climbs
    // 17 steps to 18 at index 26 and is back at -16 at index 43.
    EXPECT_THAT((std::vector{offsets[0], offsets[1], offsets[9], offsets[26], offsets[43], offsets[44]}),
                ElementsAre(2, 0, -16, 18, -16, -14));
    // The counter gains one per frame of the slide and is below zero once grip is back.
    EXPECT_EQ(state.traction.tcsreactioncounter, 45);
    recover();
    EXPECT_LT(state.traction.tcsreactioncounter, 0);

    // A second round works only if recovering has also reset the count of frames and of turns.
    slide();
    recover();
}

} // namespace
} // namespace game
