/*
 * Runs whole races on the strip, with a Racer that steps the game and drives in a given style, or
 * with single keys and touches where the exact frame matters. lineUp stores the control method and
 * traction setting before it opens the race, so the scene is built with them, and the tests fit
 * parts before lining up for the same reason. They read the pictures on screen, the audio channels
 * and the live state, and cover the start, false starts, nitro, slides, engine sound, road and
 * sound mix.
 */
#include "data/champdata.h"
#include "data/imprdataoncar.h"
#include "playtest/racer.h"
#include "support/journey.h"

#include <set>

namespace game {
namespace {

using enum ControlMethod;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr std::int64_t kSecond = engine::kFramesPerSecond;
constexpr std::string_view kFirstCar = "images/cars/club_mk2.png";

class Race : public Journey {
protected:
    /// On the grid against the same model, in the frame in which the race was built.
    void lineUp(ControlMethod method, TractionControl traction = TractionControl::On)
    {
        change<PlayerRecord>([&](PlayerRecord& player) { player.driving = {method, traction}; });
        open(scene::kRace);
    }

    void fitNitro()
    {
        change<FittedParts>([](FittedParts& parts) { parts.buy(PartKind::Nitro, 1, 3); });
    }

    std::optional<engine::ChannelStatus> channel(int number)
    {
        for (const engine::ChannelStatus& status : game().audio()) {
            if (status.channel == number)
                return status;
        }
        return std::nullopt;
    }

    bool showing(std::string_view image) { return !images(image).empty(); }
    // Both cars show the same picture, the player's first and the opponent's second, so this works
    // just when both drive that model; above zero the opponent is ahead.
    float opponentsLead() { return images(kFirstCar).at(1).centre.x - images(kFirstCar).at(0).centre.x; }
};

TEST_F(Race, GoodDrivingWinsAndDawdlingLosesInEveryMethod)
{
    for (const ControlMethod method : {GearsOnly, GasOnly, GearsAndGas}) {
        SCOPED_TRACE(static_cast<int>(method));
        lineUp(method);
        EXPECT_TRUE(Racer(game()).finish());
        // A win adds to the opponent's strength and a loss puts it back to 0, so the next method
        // starts from 0 again.
        EXPECT_THAT(state().series.enemystronger, testing::AllOf(testing::Ge(1), testing::Le(4)));

        lineUp(method);
        EXPECT_FALSE(Racer(game(), Racer::dawdling()).finish());
        EXPECT_EQ(state().series.enemystronger, 0);
    }
}

TEST_F(Race, TheFirstCarRunsTheStripInNineteenSeconds)
{
    lineUp(GasOnly);
    // The lamps change at 2, 3 and 4 seconds; stepping one frame short first catches a lamp that
    // comes early.
    for (const auto& [frames, lamp] : {std::pair{2 * kSecond, "images/lightsred.png"},
                                       {kSecond, "images/lightsyellow.png"},
                                       {kSecond, "images/lightsgreen.png"}}) {
        game().step(frames - 1);
        EXPECT_FALSE(showing(lamp));
        game().step();
        EXPECT_TRUE(showing(lamp));
        EXPECT_EQ(channel(5).value().position.count(), 0) << "each lamp beeps";
    }
    EXPECT_FALSE(game().find("backBtnRaceScreen"));

    const auto green = game().engine().frame();
    Racer(game()).finish();
    EXPECT_NEAR(static_cast<double>(game().engine().frame() - green) / kSecond, 19, 0.5);
    EXPECT_NEAR(state().race.scrollingSpeed, 118, 1);

    game().step(2 * kSecond - 1);
    EXPECT_FALSE(game().find("gotonextlevel"));
    game().step();
    EXPECT_TRUE(game().find("gotonextlevel"));
}

TEST_F(Race, AFalseStartForfeitsTheChampionshipThreeSecondsLater)
{
    state().setup.racekind = RaceKind::Championship;
    change<ChampionshipProgress>([](ChampionshipProgress& progress) {
        progress.current().activated = true;
        progress.current().currentrace = 3; // against the first car
    });
    lineUp(GasOnly);
    EXPECT_THAT(texts(), Contains(testing::EndsWith("\nRace:3 / 4")));
    game().step(2 * kSecond);
    game().key("Space", true);
    game().step(2);
    // Measured against the divider so that the scrolling of the view drops out; the opponent must
    // stand still on the road while the player runs off.
    const float onTheRoad = images(kFirstCar).at(1).centre.x - images("images/divider.png").at(0).centre.x;

    // Together with the two frames above this makes exactly 3 seconds, the last frame in which the
    // race still runs; the single step below ends it.
    game().step(3 * kSecond - 2);
    EXPECT_TRUE(state().outcome.falsestart && state().race.gameActive);
    EXPECT_TRUE(showing("images/lightsred.png"));
    EXPECT_EQ(images("images/textBubble1.png").size(), 1) << "the opponent has nothing to say";
    EXPECT_NEAR(images(kFirstCar).at(1).centre.x - images("images/divider.png").at(0).centre.x, onTheRoad,
                0.1);

    game().step();
    EXPECT_FALSE(state().outcome.racewon);
    EXPECT_EQ(stored<ChampionshipProgress>().current().currentrace, 1);
    EXPECT_FALSE(stored<ChampionshipProgress>().current().activated);
    follow("gotonextlevel", scene::kChampionships);
    EXPECT_FALSE(state().outcome.falsestart);
    EXPECT_THAT(sounds(), Not(Contains(testing::HasSubstr("audio/car"))));
}

TEST_F(Race, TheGullsPeckBehindTheRaceNumber)
{
    state().setup.racekind = RaceKind::Championship;
    lineUp(GasOnly);
    const std::vector<engine::ShownObject> shown = game().objects();
    const auto number = std::ranges::find_if(
        shown, [](const auto& object) { return object.text && object.text->ends_with("\nRace:1 / 4"); });
    ASSERT_NE(number, shown.end());
    const auto box = std::prev(number);
    ASSERT_EQ(box->bounds().within(number->bounds()), number->bounds()) << "the box is just behind its words";

    // Back to front.
    const auto depthOf = [&](auto object) { return std::distance(shown.begin(), object); };
    int nearTheBox = 0;
    for (auto gull = shown.begin(); gull != shown.end(); ++gull) {
        if (gull->image != "images/spritesheets/bird_1_white.png")
            continue;
        EXPECT_LT(depthOf(gull), depthOf(box));
        nearTheBox += gull->bounds().touches(box->bounds()) ? 1 : 0;
    }
    EXPECT_GT(nearTheBox, 0) << "at this shape a gull pecks under the box";
}

TEST_F(Race, WithAPaddleTheCountdownWaitsForFirstGearAndGasInNeutralIsNoFalseStart)
{
    lineUp(GearsAndGas);
    // Gas in neutral for 10 seconds, well past the 4 that the countdown takes with gas only, and
    // the lamps are still off.
    game().tap("gaspedalarea");
    game().step(10 * kSecond);
    EXPECT_TRUE(showing("images/lightsoff.png"));

    game().tap("shifterarea");
    stepUntil([&] { return state().race.racestarted; }, 3 * engine::kFramesPerSecond);
    EXPECT_FALSE(state().outcome.falsestart);
    const float onTheGrid = images(kFirstCar).at(0).centre.x;
    game().step(5);
    EXPECT_GT(images(kFirstCar).at(0).centre.x, onTheGrid);
}

TEST_F(Race, TheBackArrowEndsTheSeriesUnpaid)
{
    // A pot and a strength away from their resting values, so that the reset can be seen; the 40
    // must not reach the purse.
    state().series = {.racebasebet = 40, .originalracebasebet = 30, .enemystronger = 7};
    lineUp(GasOnly);
    game().step(3 * kSecond);
    game().tap("backBtnRaceScreen");
    EXPECT_THAT(sounds(), ElementsAre("audio/touch1.mp3"));
    EXPECT_TRUE(showing("images/textBubble1.png")) << "the tutorial fades out with the screen";
    waitFor(scene::kRaceKinds);
    EXPECT_EQ(state().series.racebasebet, kRestingPot);
    EXPECT_EQ(state().series.enemystronger, 0);
    EXPECT_EQ(stored<PlayerRecord>().coins, 100);
}

TEST_F(Race, AFingerHeldOnTheBackArrowIsNoWayOutOfAFalseStart)
{
    lineUp(GasOnly);
    const engine::Vec2 arrow = game().find("backBtnRaceScreen").value().centre;
    // Goes down before the false start and comes up after it; that release must not count as a
    // press that leaves the race.
    game().down(1, arrow);
    game().key("Space", true);
    game().step(2);
    game().up(1, arrow);
    game().step(kSecond);
    EXPECT_TRUE(state().outcome.falsestart && state().race.gameActive);
}

TEST_F(Race, TheNitroFiresOnceAfterGreenAndThrowsTheOpponentBack)
{
    lineUp(GasOnly);
    EXPECT_FALSE(game().find("nitrobutton"));
    fitNitro();
    lineUp(GasOnly);
    // Too early: before green the tap does nothing, and the nitro is still there to be fired
    // later.
    game().tap("nitrobutton");
    EXPECT_FALSE(state().nitro.nitroon);

    Racer racer(game(), {.nitroGear = 2});
    racer.driveUntil([&] { return state().nitro.nitroon; });
    EXPECT_FALSE(game().find("nitrobutton"));
    EXPECT_THAT(sounds(), Contains("audio/nitrosound.mp3"));
    EXPECT_GT(opponentsLead(), 0);

    std::set<float> heights;
    const auto roadHeight = [&] { return images("images/road_1.png").at(0).centre.y; };
    racer.driveUntil([&] {
        heights.insert(roadHeight());
        return !state().nitro.nitroon;
    });
    EXPECT_GT(heights.size(), 5) << "the view shakes";
    EXPECT_LT(opponentsLead(), -1000);
    const float settled = roadHeight();
    racer.finish();
    EXPECT_EQ(roadHeight(), settled);
}

TEST_F(Race, ItCanBeWonByKeyboardWithTractionControlOff)
{
    // Holds a key for one frame; the release is followed by no step, so it is on the next step
    // that the scene runs with the key up.
    const auto hit = [&](const char* key) {
        game().key(key, true);
        game().step();
        game().key(key, false);
    };
    fitNitro();
    lineUp(GearsAndGas, TractionControl::Off);
    hit("Return");
    stepUntil([&] { return state().race.racestarted; });
    // Held down for the rest of the race, so the loop below has just shifts and slides to look
    // after.
    game().key("Space", true);
    hit("N");
    EXPECT_TRUE(state().nitro.nitroon);

    int slides = 0;
    while (state().race.gameActive) {
        game().step();
        if (showing("images/redlight_shifter.png")) {
            game().step();
            hit("Left Shift");
        }
        if (showing("images/mobile.png")) {
            ++slides;
            // These four presses have to catch the slide, as a hint still showing in the next
            // round would be counted as another slide.
            for (const char* key : {"Left", "Right", "Left", "Right"})
                hit(key);
        }
    }
    EXPECT_EQ(slides, 1);
    EXPECT_TRUE(state().outcome.racewon);
}

TEST_F(Race, ASlideThatIsNeverCaughtLosesAndItsHintGoesAtTheFinish)
{
    lineUp(GasOnly, TractionControl::Off);
    Racer racer(game(), {.catchesSlides = false});
    // Close to the finish, as the strip is a little over 400 m long: the hint is still up here and
    // gone once the race is over.
    racer.driveUntil([&] { return state().race.countdistance > 400; });
    EXPECT_TRUE(showing("images/arrowrightleft.png"));
    EXPECT_FALSE(racer.finish());
    EXPECT_FALSE(showing("images/arrowrightleft.png"));
}

TEST_F(Race, TheNextRaceStartsCleanButForWhatCarriesOver)
{
    state().series.kontranumber = 5;
    lineUp(GasOnly);
    // 127 is the power of the first car, and 0.1 comes on top for gas only: 254 / 1240 + 0.1,
    // about 0.305. Gears only, checked below, goes without the 0.1.
    EXPECT_DOUBLE_EQ(state().enemy.shiftchangeEnemy, 2 * 127.0 / 1240 + 0.1);
    EXPECT_EQ(state().reactions.shiftreactionnumber, 5);
    ASSERT_TRUE(Racer(game()).finish());

    state().series.kontranumber = 12;
    lineUp(GearsOnly);
    // The win has made the opponent stronger by 1 to 4; with 3, say, this is 130 / 1240, about
    // 0.105.
    EXPECT_DOUBLE_EQ(state().enemy.enemypower, (127.0 + state().series.enemystronger) / 1240);
    EXPECT_DOUBLE_EQ(state().enemy.shiftchangeEnemy, 2 * state().enemy.enemypower);
    EXPECT_EQ(state().reactions.shiftreactionnumber, 5) << "past the table, the last limits stay";
    EXPECT_EQ(state().race.countdistance + state().hero.gearboxspeed + state().reactions.firstreactioncounter,
              0);
    EXPECT_THAT(sounds(), ElementsAre("audio/caridle.mp3"));
}

TEST_F(Race, TheEngineNoteFollowsTheDriving)
{
    lineUp(GearsAndGas);
    Racer racer(game());
    racer.driveUntil([&] { return showing("images/redlight_shifter.png"); });
    const double before = channel(7).value().position.count();
    EXPECT_EQ(channel(7).value().volume, 0.5F);
    racer.driveUntil([&] { return state().hero.gearboxspeed == 2; });
    // A gear change sets the rising note back by 1000 from where it was, 4000 to 3000 for
    // instance; the 50 allow for the frames played in between.
    EXPECT_NEAR(channel(7).value().position.count(), before - 1000, 50);

    stepUntil([&] { return channel(12).has_value(); }); // held on the limiter
    EXPECT_FALSE(channel(7));
    racer.driveUntil([&] { return channel(11).has_value(); }); // the rising note has played out
    EXPECT_FALSE(channel(7) || channel(12));

    // Lifting the racer's finger off the gas swaps channel 11 for 9, which in turn gives way to 4.
    game().up(2, {});
    game().step();
    EXPECT_TRUE(channel(9) && !channel(11));
    stepUntil([&] { return channel(4).has_value(); });
    EXPECT_FALSE(channel(9));
}

TEST_F(Race, TheSwitchesSilenceIt)
{
    change<PlayerRecord>([](PlayerRecord& player) { player.musiconoff = player.soundsonoff = Switch::Off; });
    fitNitro();
    lineUp(GearsAndGas);
    Racer racer(game());
    racer.driveUntil([&] { return !sounds().empty() || state().race.countdistance > 400; });
    EXPECT_THAT(sounds(), IsEmpty());
}

TEST_F(Race, TheRoadHasNoGapEvenOnTheWidestScreenAndNoPictureIsLoadedOnTheWay)
{
    options.window = {2000, 900};
    restart();
    fitNitro();
    lineUp(GearsAndGas, TractionControl::Off);
    // Counted once the race is built; an equal count at the end means that no picture was decoded
    // on the way.
    const std::size_t decoded = game().phone().picturesDecoded();
    const engine::Rect screen = game().engine().screen().bounds();

    Racer racer(game(), {.nitroGear = 0});
    while (state().race.countdistance < 402) {
        racer.step();
        for (const char* layer : {"images/sky2.png", "images/background_1.png", "images/road_1.png"}) {
            float covered = screen.left;
            const auto tiles = images(layer);
            // The tiles may come in any order, and a tile counts only when it joins the stretch
            // covered so far. With tiles from 1000 to 2000 and from 0 to 1000, the first pass
            // reaches 1000 and the second 2000.
            for (int pass = 0; pass < 3; ++pass) {
                for (const engine::ShownObject& tile : tiles)
                    covered = tile.bounds().left <= covered + 0.01F ? std::max(covered, tile.bounds().right)
                                                                    : covered;
            }
            ASSERT_GE(covered, screen.right) << layer << " at " << state().race.countdistance << " m";
        }
    }
    racer.finish();
    EXPECT_EQ(game().phone().picturesDecoded(), decoded);
}

TEST_F(Race, ItsMixNeverClipsAndTheEngineNeverFallsSilent)
{
    options.sound = platform::Headless::Sound::Mixed;
    restart();
    fitNitro();
    // Without music the recording holds the race's own sounds, and the peak limit of 0.7 leaves
    // the rest to the music.
    change<PlayerRecord>([](PlayerRecord& player) { player.musiconoff = Switch::Off; });
    lineUp(GearsOnly);
    game().step(kSecond);
    const std::size_t first = game().recording().size();
    Racer(game()).finish();

    // Two values per sample, one for each ear: at a rate of 44100, for example, 882 values make 10
    // ms.
    constexpr std::size_t kWindow = 2 * platform::OpenAlOutput::kLoopbackRate / 100; // 10 ms
    const std::span mix = std::span(game().recording()).subspan(first);
    for (std::size_t start = 0; start + kWindow <= mix.size(); start += kWindow) {
        // The spread between lowest and highest shows a gap, the larger distance from zero shows
        // the peak; a last, incomplete window is left out.
        const auto [low, high] = std::ranges::minmax(mix.subspan(start, kWindow));
        ASSERT_GT(high - low, 0.005F) << "a gap at " << start / kWindow * 10 << " ms";
        ASSERT_LT(std::max(high, -low), 0.7F) << "no room for the music at " << start / kWindow * 10 << " ms";
    }
}

} // namespace
} // namespace game
