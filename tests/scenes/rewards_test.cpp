/*
 * Plays from the race kinds to the result card and back, and checks what a race pays and unlocks.
 * The fixture tunes the driven car to 600 and leaves the game on the race kinds, where a street
 * series or a championship begins. The helpers follow on from one another: a series is started, a
 * race won or forfeited, the card awaited, then the next race or the way out taken. Later tests
 * restart the game, one of them after storage that stops writing, to see that coins and
 * achievements agree with what was stored.
 */
#include "config.h"
#include "data/achievement.h"
#include "data/cardata.h"
#include "data/champdata.h"
#include "playtest/racer.h"
#include "support/brittle_storage.h"
#include "support/journey.h"
#include "ui/theme.h"

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

constexpr int kVideoFrames = 300;
constexpr int kNoticeFrames = 120;
constexpr int kPoppedIn = 60;
constexpr const char* kNotice = "ACHIEVEMENT UNLOCKED!";

/// From the menu to the result panel and back, in a car that wins whenever it is driven well.
class Rewards : public Journey {
protected:
    Rewards()
    {
        change<CarList>([](CarList& cars) { cars.driven().hpower = 600; });
        open(scene::kMenu);
        follow("gotolevels", scene::kRaceKinds);
    }

    void startSeries()
    {
        follow("training", scene::kStreetSetup);
        follow("gotoRace", scene::kRace);
    }

    // Needs the championship list on screen. The first 1 is the row, the second is race 1 on the
    // ladder, so progress has to stand at the first race.
    void enterFirstChampionship()
    {
        follow("1", scene::kLadder);
        follow("1", scene::kRace);
    }

    void waitForPanel()
    {
        // Either button may be missing: the last win of a series offers no next race, and a
        // championship offers no way to the race kinds.
        stepUntil([this] { return game().find("gotonextlevel") || game().find("gotoraces"); });
    }

    void win()
    {
        // A fatal failure leaves just this helper, and the calling test goes on.
        ASSERT_TRUE(Racer(game()).finish());
        waitForPanel();
    }

    void jumpTheStart()
    {
        // Gas before green counts as a false start, so this must come before the lamps have run
        // out.
        press("gaspedalarea");
        waitForPanel();
    }

    void nextRace()
    {
        press("gotonextlevel");
        // The next race is the same scene as this one, so waiting for the scene alone would end at
        // once. The button has to go first.
        stepUntil([this] { return !game().find("gotonextlevel"); });
        game().step(2);
        waitFor(scene::kRace);
    }

    /// Whether there was one to close.
    bool closeInterstitial()
    {
        if (game().overlay() != "interstitial")
            return false;
        press("close");
        return true;
    }

    std::vector<std::string> buttons()
    {
        // Asked for in a fixed order, so the tests can compare the whole list wherever the buttons
        // are drawn.
        std::vector<std::string> shown{"morecoins", "gotonextlevel", "gotoraces"};
        std::erase_if(shown, [this](const std::string& id) { return !game().find(id); });
        return shown;
    }

    /// Checks the result card while the achievement notice is up, once all on it has popped in: each of its
    /// lines, buttons and pictures lies on the screen and clear of the notice, and the words and buttons
    /// are clear of each other and of the pictures.
    void expectCardReadableUnderNotice()
    {
        // Half of the 120 frames of the notice, so it is still up when the objects are read.
        game().step(kPoppedIn);
        const std::vector<engine::ShownObject> shown = game().objects();
        const auto frame = std::ranges::find(shown, kCard.path, &engine::ShownObject::image);
        const auto notice =
            std::ranges::find(shown, "images/rectanglegold2.png", &engine::ShownObject::image);
        ASSERT_LT(frame, notice);
        // Objects come back to front: what lies between the card's frame and the notice was drawn
        // on the card.
        const std::vector<engine::ShownObject> card(std::next(frame), notice);

        const auto isWordOrButton = [](const engine::ShownObject& object) {
            return object.text || !object.id.empty();
        };
        for (auto front = card.begin(); front != card.end(); ++front) {
            const std::string name = front->text.value_or(front->id.empty() ? front->image : front->id);
            EXPECT_EQ(front->bounds().within(game().engine().screen().bounds()), front->bounds()) << name;
            EXPECT_FALSE(front->bounds().touches(notice->bounds())) << name;
            for (auto back = card.begin(); back != front; ++back) {
                // A text wholly inside a button is the button's label and may lie on it. Two plain
                // pictures may overlap too; the other pairs may not.
                const bool labels = front->text && !back->id.empty() &&
                                    back->bounds().within(front->bounds()) == front->bounds();
                if ((isWordOrButton(*front) || isWordOrButton(*back)) && !labels) {
                    EXPECT_FALSE(front->bounds().touches(back->bounds()))
                        << name << " lies over " << back->text.value_or(back->id);
                }
            }
        }
    }

    /// Starts a first run in a folder of its own, in the strong car, and signs in at the menu.
    void startAfresh(const std::string& folderName)
    {
        options.dataDir = folder.path() / folderName;
        restart();
        // A new folder means new records, so the strong car from the constructor has to be set
        // again.
        change<CarList>([](CarList& cars) { cars.driven().hpower = 600; });
        open(scene::kMenu);
        follow("gotolevels", scene::kRaceKinds);
    }

    /// Drives the race to the frame in which it ends, at the finish.
    void raceToTheEnd(bool well)
    {
        ASSERT_EQ(Racer(game(), well ? Racer::Style{} : Racer::dawdling()).finish(), well);
        stepUntil([this] { return state().race.racestarted && !state().race.gameActive; });
    }

    std::string onDisk(const std::string& name) const
    {
        std::ostringstream text;
        // A file that does not open gives an empty text.
        text << std::ifstream(options.dataDir / name).rdbuf();
        return text.str();
    }

    /// The texts of the game service's screen behind this button of the menu.
    std::vector<std::string> serviceScreen(std::string_view id)
    {
        open(scene::kMenu);
        press(id);
        // Read before the overlay is closed, as its texts go with it.
        auto shown = texts();
        press("close");
        return shown;
    }
};

TEST_F(Rewards, ASeriesWithAVideoIsPaidOnStopping)
{
    startSeries();
    win();
    EXPECT_THAT(texts(), IsSupersetOf({"You won 5 coins!", kNotice, "You won your first street race!"}));
    EXPECT_THAT(buttons(), ElementsAre("morecoins", "gotonextlevel", "gotoraces"));
    nextRace();
    win();
    EXPECT_THAT(texts(), Contains("You won 10 coins!"));
    EXPECT_THAT(texts(), Not(Contains(kNotice)));

    press("morecoins");
    game().step(kVideoFrames - 1);
    EXPECT_EQ(game().overlay(), "rewardedVideo");
    game().step(2);
    EXPECT_THAT(texts(), Contains("You won 20 coins!"));
    EXPECT_THAT(buttons(), ElementsAre("gotonextlevel", "gotoraces"));
    EXPECT_EQ(state().series.racebasebet, 30);
    // The pot is not in the purse yet; it is paid on stopping, which makes 100 + 20.
    EXPECT_EQ(stored<PlayerRecord>().coins, 100);

    follow("gotoraces", scene::kRaceKinds);
    EXPECT_EQ(stored<PlayerRecord>().coins, 120);
    EXPECT_EQ(state().series.racebasebet, kRestingPot);
    EXPECT_EQ(state().series.enemystronger, 0);

    restart();
    EXPECT_THAT(serviceScreen("achievements"), Contains("1 / 152"));
    EXPECT_THAT(serviceScreen("rate"), Contains("2"));
}

TEST_F(Rewards, AStopInTheFrameAfterTheVideoLeavesNothingToDouble)
{
    startSeries();
    win();
    press("morecoins");
    stepUntil([this] { return game().overlay().empty(); });
    // A quick click: both halves land before the video's answer.
    const engine::Vec2 stop = game().find("gotoraces")->centre;
    game().engine().touch(1, engine::TouchPhase::Began, stop);
    game().engine().touch(1, engine::TouchPhase::Ended, stop);
    waitFor(scene::kRaceKinds);
    // 100 + 5: the video had been watched, but the pot was paid out before it could be doubled.
    EXPECT_EQ(stored<PlayerRecord>().coins, 105);
    EXPECT_EQ(state().series.racebasebet, kRestingPot) << "a stopped series is not going on";
}

TEST_F(Rewards, AVideoClosedEarlyAndALostSeriesPayNothing)
{
    change<PlayerRecord>([](PlayerRecord& player) { player.reputationrace = 12; });
    startSeries();
    win();
    press("morecoins");
    // Ten frames short of the reward. The full length that follows the close leaves time for one
    // that comes late.
    game().step(kVideoFrames - 10);
    press("close");
    game().step(kVideoFrames);
    EXPECT_THAT(texts(), Contains("You won 5 coins!"));

    nextRace();
    jumpTheStart();
    EXPECT_THAT(texts(), IsSupersetOf({"Hey hey, too soon!", "MORVAKIS",
                                       "You lost your first street race. It happens!"}));
    EXPECT_THAT(buttons(), ElementsAre("gotonextlevel", "gotoraces"));
    EXPECT_EQ(state().series.kontranumber, 1);

    follow("gotoraces", scene::kRaceKinds);
    EXPECT_THAT(texts(), Contains(kNotice)) << "the notice belongs to no screen";
    game().step(kNoticeFrames);
    EXPECT_THAT(texts(), Not(Contains(kNotice)));
    EXPECT_EQ(stored<PlayerRecord>().coins, 100);
    // 12 + 1 for the win, then 10 less for the loss; the service keeps the 13.
    EXPECT_EQ(stored<PlayerRecord>().reputationrace, 3);
    EXPECT_THAT(serviceScreen("rate"), Contains("13")) << "the best score stays";
}

TEST_F(Rewards, TheNoticeNamesWhatWasJustEarned)
{
    startSeries();
    // Earns the first loss, so the win that follows comes after an earlier achievement and must
    // still name its own.
    ASSERT_FALSE(Racer(game(), Racer::dawdling()).finish());
    waitForPanel();
    EXPECT_THAT(texts(), Contains("Tea time!"));
    follow("gotonextlevel", scene::kStreetSetup);
    follow("gotoRace", scene::kRace);
    win();
    EXPECT_THAT(texts(), Contains("You won your first street race!"));
}

TEST_F(Rewards, TheTenthWinEndsTheSeriesAndEveryThirdResultBringsAnAd)
{
    startSeries();
    for (int race = 1; race <= 10; ++race) {
        if (race > 1)
            nextRace();
        win();
        EXPECT_EQ(closeInterstitial(), race % 3 == 0) << race;
    }
    EXPECT_THAT(texts(), Contains("You scared all the opponents!\nTry again in a little while!"));
    EXPECT_THAT(buttons(), ElementsAre("morecoins", "gotoraces"));
    follow("gotoraces", scene::kRaceKinds);
    // The pot grows by 5 a win, so ten wins put 50 on top of the 100.
    EXPECT_EQ(stored<PlayerRecord>().coins, 150);
    EXPECT_EQ(state().series.kontranumber, 11) << "stopping does not start the count again";
}

TEST_F(Rewards, AWinBeyondTheTenthEndsNothing)
{
    startSeries();
    ASSERT_TRUE(Racer(game()).finish());
    // Set between the finish and the card, so this win is counted past the tenth and the series
    // goes on.
    state().series.kontranumber = 11;
    waitForPanel();
    EXPECT_THAT(buttons(), Contains("gotonextlevel"));
}

TEST_F(Rewards, EveryCardThatTheNoticeShowsOverCanBeReadAtEveryShapeInBothLanguages)
{
    for (const float width : {960.F, 1280.F, 1600.F}) {
        for (const Language language : {Language::English, Language::Greek}) {
            SCOPED_TRACE(testing::Message() << width << " wide, language " << static_cast<int>(language));
            options.window = {width, 720};
            restart();
            change<PlayerRecord>([language](PlayerRecord& player) {
                player.languagechosen = language;
                // Marks both firsts as still to be earned; records outlast the restart, and
                // without this the later rounds would show no notice for them.
                player.streetfirstwin = player.streetfirstlose = false;
            });

            open(scene::kStreetSetup);
            follow("gotoRace", scene::kRace);
            win();
            expectCardReadableUnderNotice();
            nextRace();
            jumpTheStart();
            expectCardReadableUnderNotice();

            state().setup.racekind = RaceKind::Championship;
            change<ChampionshipProgress>([](ChampionshipProgress& progress) {
                progress.current().activated = true;
                // Puts the championship at its last race, so one win brings the final card and a
                // badge.
                progress.current().currentrace = progress.current().maxraces;
            });
            open(scene::kRace);
            win();
            closeInterstitial();
            expectCardReadableUnderNotice();
        }
    }
}

TEST_F(Rewards, AChampionshipIsLostEnteredAgainAndWon)
{
    follow("championship", scene::kChampionships);
    enterFirstChampionship();
    jumpTheStart();
    EXPECT_THAT(texts(), IsSupersetOf({"You weren't rady!", "ΠΡΩΤΑΘΛΗΜΑΤΑ"}));
    follow("gotonextlevel", scene::kChampionships);
    // 100 less the fee of 50. The forfeit closed the championship, so entering again takes the
    // other 50, and the final win pays 50 back.
    EXPECT_EQ(stored<PlayerRecord>().coins, 50);

    enterFirstChampionship();
    for (int race = 1; race < 4; ++race) {
        win();
        closeInterstitial();
        EXPECT_THAT(texts(), Contains("Sweet! Nice race."));
        EXPECT_THAT(buttons(), ElementsAre("gotonextlevel"));
        nextRace();
    }
    EXPECT_EQ(stored<PlayerRecord>().coins, 0);
    win();
    EXPECT_TRUE(closeInterstitial());
    EXPECT_EQ(state().outcome.adscounter, 1);
    EXPECT_THAT(texts(), IsSupersetOf({"You are the Champion!", "You also won: 50",
                                       "Junior Cup won: gas only, traction control on"}));
    follow("gotonextlevel", scene::kChampionships);

    const auto progress = stored<ChampionshipProgress>();
    // Of the six rows the fourth is the one for gas only with traction control on, as the notice
    // above says.
    EXPECT_THAT(progress.champinfo[1].badge.rows, ElementsAre(false, false, false, true, false, false));
    EXPECT_EQ(progress.champinfo[1].currentrace, 1);
    EXPECT_TRUE(progress.champinfo[1].activated);
    EXPECT_TRUE(progress.isUnlocked(2));
    EXPECT_EQ(stored<PlayerRecord>().coins, 50);
    EXPECT_EQ(stored<PlayerRecord>().reputationchamp, 10);
    EXPECT_THAT(serviceScreen("achievements"), Contains("1 / 152"));
}

TEST_F(Rewards, ABadgeThatNeverReachedTheServiceIsUnlockedWithTheNextAchievement)
{
    change<ChampionshipProgress>(
        [](ChampionshipProgress& progress) { progress.champinfo[25].badge[6] = true; });
    startSeries();
    jumpTheStart();
    open(scene::kMenu);
    game().step(kNoticeFrames);
    press("achievements");
    EXPECT_THAT(texts(), Contains("2 / 152"));

    // Far more than the list is long, to land at its end.
    game().engine().wheel(game().engine().screen().centre(), 1e6F);
    game().step();
    EXPECT_THAT(texts(), Contains("The Crown"));
    EXPECT_EQ(images(picture::kTrophy).size(), 1U);
}

TEST_F(Rewards, AnAchievementWhoseUnlockAClosedGameNeverSentIsUnlockedAtTheNextStart)
{
    enum class Earned { FirstWin, FirstLoss, Badge };
    for (const Earned earned : {Earned::FirstWin, Earned::FirstLoss, Earned::Badge}) {
        // All below the 120 frames of the notice: the game is closed in the end frame, midway and
        // one frame short.
        for (const int frames : {0, 40, 119}) {
            const std::string name =
                "earned" + std::to_string(static_cast<int>(earned)) + "closed" + std::to_string(frames);
            SCOPED_TRACE(name);
            startAfresh(name);
            if (earned == Earned::Badge) {
                change<ChampionshipProgress>([](ChampionshipProgress& progress) {
                    progress.current().activated = true;
                    progress.current().currentrace = progress.current().maxraces;
                });
                state().setup.racekind = RaceKind::Championship;
                open(scene::kRace);
            } else {
                startSeries();
            }
            raceToTheEnd(earned != Earned::FirstLoss);
            // A championship's final win is followed by an advert, and the game is closed while
            // that is up.
            if (earned == Earned::Badge)
                stepUntil([this] { return game().overlay() == "interstitial"; });
            game().step(frames);
            if (earned == Earned::Badge) {
                EXPECT_EQ(game().overlay(), "interstitial");
            } else {
                EXPECT_FALSE(game().find("gotonextlevel")) << "the card is up already";
            }

            restart();
            open(scene::kMenu);
            game().step(5);
            // The unlock is made good quietly, without a notice.
            EXPECT_THAT(texts(), Not(Contains(kNotice)));
            EXPECT_THAT(serviceScreen("achievements"), Contains("1 / 152"));
        }
    }
}

TEST_F(Rewards, AFirstWinKilledAtAnyOfItsWritesIsUnlockedAtTheNextStartInTheProfileAndItsSpare)
{
    BrittleStorage* storage = nullptr;
    // Gives the writes that the first win made after the end of its race, which booked it: all are the
    // profile's.
    const auto winFirst = [&](const std::string& folderName, std::optional<int> writesLeft) {
        // Used by the restart inside startAfresh and cleared after it, so a later restart gets
        // ordinary storage again.
        options.storage = brittleStorageFor(storage);
        startAfresh(folderName);
        options.storage = nullptr;
        startSeries();
        raceToTheEnd(true);
        // Counted from the end of the race, by when the win itself is stored; the limit set next
        // strikes the writes of the score and the unlock.
        const int before = storage->changes;
        storage->changesLeft = writesLeft;
        waitForPanel();
        game().step(kNoticeFrames);
        return storage->changes - before;
    };

    // An unhindered run tells how many writes there are; with 4, the loop then cuts off at 0, 1, 2
    // and 3.
    const int writes = winFirst("unbroken", std::nullopt);
    ASSERT_GE(writes, 4) << "the score and the unlock, each in the profile and its spare";
    for (int killedAt = 0; killedAt < writes; ++killedAt) {
        SCOPED_TRACE("killed at write " + std::to_string(killedAt) + " of " + std::to_string(writes));
        winFirst("killed" + std::to_string(killedAt), killedAt);
        restart();
        ASSERT_TRUE(stored<PlayerRecord>().streetfirstwin);
        EXPECT_THAT(serviceScreen("achievements"), Contains("1 / 152"));
        const std::string profile = onDisk("gameservice.profile");
        // Achievements count from 1 and the table from 0.
        EXPECT_THAT(profile, testing::HasSubstr(config::achievementIds[achievement::kFirstWin - 1]));
        EXPECT_EQ(onDisk("gameservice.profile.spare"), profile);
    }
}

TEST_F(Rewards, ARestoreThatArrivesDuringTheRaceIsKept)
{
    startSeries();
    // Changed while the race runs: 501 afterwards shows that the win was added to the stored value
    // and not to one read at the start. The 70 does the same while the card is up.
    change<PlayerRecord>([](PlayerRecord& player) { player.reputationrace = 500; });
    win();
    change<PlayerRecord>([](PlayerRecord& player) { player.reputationchamp = 70; });
    follow("gotoraces", scene::kRaceKinds);
    EXPECT_EQ(stored<PlayerRecord>().reputationrace, 501);
    EXPECT_EQ(stored<PlayerRecord>().reputationchamp, 70);
}

} // namespace
} // namespace game
