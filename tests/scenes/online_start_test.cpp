/*
 * Follows the chain that the menu starts: sign in, open the snapshot kept by the game service,
 * raise the local reputations from it or save a first one, and unlock achievements. With the mock
 * service, the test keeps the listeners and calls them to decide when and how the service answers.
 * Other tests use the game's own offline service and look at the profile it writes, also on a disk
 * that counts or refuses writes. The last test drives the survey network.
 */
#include "config.h"
#include "data/achievement.h"
#include "data/champdata.h"
#include "data/cloud_record.h"
#include "support/brittle_storage.h"
#include "support/journey.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <limits>
#include <sstream>

namespace game {
namespace {

using testing::_;
using testing::Return;
using testing::SaveArg;
using testing::StrictMock;

using SignInListener = std::function<void(const SignInEvent&)>;
using SnapshotListener = std::function<void(const SnapshotEvent&)>;
using AchievementsListener = std::function<void(const std::vector<AchievementStatus>&)>;

struct MockGameService : GameService {
    MOCK_METHOD(void, signIn, (SignInListener), (override));
    MOCK_METHOD(void, loadAchievements, (AchievementsListener), (override));
    MOCK_METHOD(void, unlockAchievements, (const std::vector<std::string>&), (override));
    MOCK_METHOD(void, showAchievements, (), (override));
    MOCK_METHOD(void, submitScore, (std::string_view, int), (override));
    MOCK_METHOD(void, showLeaderboard, (std::string_view), (override));
    MOCK_METHOD(void, openSnapshot, (std::string_view, SnapshotListener), (override));
    MOCK_METHOD(std::string, readSnapshot, (std::string_view), (const, override));
    MOCK_METHOD(void, saveSnapshot, (std::string_view, std::string_view, std::string_view), (override));
};

struct MockSurveyNetwork : SurveyNetwork {
    MOCK_METHOD(void, start, (Listener, const Settings&), (override));
    MOCK_METHOD(void, loadCustom, (), (override));
    MOCK_METHOD(void, hide, (), (override));
};

/// The real menu, with a game service that answers only when the test says so.
class Online : public Journey {
protected:
    // Has to come first in a test with the mock: the service is put in place before the menu
    // opens, because the menu signs in at once and hands over the listener kept here.
    void openMenu()
    {
        game().context().gdata.gameservices = &service;
        EXPECT_CALL(service, signIn).WillOnce(SaveArg<0>(&onSignIn));
        open(scene::kMenu);
    }

    // Needs the listener from `openMenu`, as calling an empty `std::function` throws. Logging in
    // makes the game ask for the snapshot and the achievements; both requests stay unanswered
    // until the test calls the stored listeners.
    void logIn()
    {
        EXPECT_CALL(service, openSnapshot("userGameDATA01", _)).WillOnce(SaveArg<1>(&onOpened));
        EXPECT_CALL(service, loadAchievements).WillOnce(SaveArg<0>(&onAchievements));
        onSignIn({SignInEvent::Name::Login});
    }

    void deliver(const std::string& contents)
    {
        EXPECT_CALL(service, readSnapshot("id")).WillOnce(Return(contents));
        onOpened({"id"});
    }

    using Reputations = std::array<int, 3>;
    Reputations reputations()
    {
        const auto player = stored<PlayerRecord>();
        return {player.reputationrace, player.reputationchamp, player.reputationstory};
    }

    StrictMock<MockGameService> service;
    SignInListener onSignIn;
    SnapshotListener onOpened;
    AchievementsListener onAchievements;
};

TEST_F(Online, SignsInOnceARunAndAgainOnlyWhenTheServiceAsks)
{
    openMenu();
    follow("gotosettings", scene::kSettings);
    // The menu opens a second time in the same run; the expectation is used up, so another
    // `signIn` would fail the test.
    open(scene::kMenu);

    EXPECT_CALL(service, signIn);
    onSignIn({SignInEvent::Name::Init});
}

TEST_F(Online, ErrorsEndTheChainSilently)
{
    openMenu();
    // No call is expected for these three events, and the strict mock fails on any; the same holds
    // for the snapshot that opens with an error.
    onSignIn({.name = SignInEvent::Name::Init, .isError = true});
    onSignIn({.name = SignInEvent::Name::Login, .isError = true});
    onSignIn({SignInEvent::Name::Logout});
    logIn();
    onOpened({.isError = true});
    EXPECT_EQ(game().overlay(), "");
}

TEST_F(Online, ASnapshotWithNoValueGetsTheZeroRecord)
{
    openMenu();
    logIn();
    for (const char* contents : {"", "null", "{broken"}) {
        // Compared as text, so the names have to be in the alphabetical order in which the JSON
        // library writes them.
        EXPECT_CALL(service,
                    saveSnapshot("id", R"({"jreputationchamp":0,"jreputationrace":0,"jreputationstory":0})",
                                 "saved"));
        deliver(contents);
    }
}

TEST_F(Online, ARestoreOnlyEverRaisesReputations)
{
    openMenu();
    logIn();
    // Starting from {10, 20, 0}: 50 beats 10, 3 loses to 20 and the text "7" counts as 7. Words,
    // lists and negative numbers change nothing, 1e30 is cut to the largest int, and contents that
    // are no object are passed over.
    for (const auto& [contents, expected] : std::initializer_list<std::pair<const char*, Reputations>>{
             {R"({"jreputationrace":50,"jreputationchamp":3,"jreputationstory":"7"})", {50, 20, 7}},
             {R"({"jreputationrace":"many","jreputationchamp":[99],"jreputationstory":-4})", {10, 20, 0}},
             {R"({"jreputationchamp":1e30})", {10, 2'147'483'647, 0}},
             {"[70, 70, 70]", {10, 20, 0}}}) {
        // Set again for each case, or the second would start from the 50 of the first. The 777
        // coins show that a restore leaves them alone.
        change<PlayerRecord>([](PlayerRecord& player) {
            player = {.coins = 777, .reputationrace = 10, .reputationchamp = 20};
        });
        deliver(contents);
        EXPECT_EQ(reputations(), expected) << contents;
        EXPECT_EQ(stored<PlayerRecord>().coins, 777);
    }
}

TEST_F(Online, TheMenusSwitchesDoNotUndoARestore)
{
    openMenu();
    logIn();
    deliver(R"({"jreputationrace":50})");
    game().step(130); // until the switches have slid in
    // The menu was opened before the restore, so a switch that saved an older copy of the record
    // would bring the race reputation back to 0.
    tapPicture("images/music_on.png");
    EXPECT_EQ(stored<PlayerRecord>().musiconoff, Switch::Off);
    EXPECT_EQ(stored<PlayerRecord>().reputationrace, 50);
}

TEST_F(Online, SigningInUnlocksWhatTheRecordsHoldAndTheServiceStillShowsAsRevealed)
{
    openMenu();
    logIn();
    using enum AchievementStatus::State;
    // The foreign id at the front must be ignored. It also moves ours by one, so achievement n is
    // at n in this list and at n - 1 in `config::achievementIds`.
    std::vector<AchievementStatus> list{{"not one of ours", Revealed}};
    for (const std::string_view id : config::achievementIds)
        list.push_back({std::string(id), Revealed});
    list.at(achievement::forBadge(1, 4)).state = Unlocked;
    onAchievements(list); // fresh records hold nothing

    change<PlayerRecord>([](PlayerRecord& player) { player.streetfirstlose = true; });
    change<ChampionshipProgress>([](ChampionshipProgress& progress) {
        // Held by the record but already unlocked in the list, so it is not sent again; the badge
        // below is still revealed and is sent.
        progress.champinfo[1].badge[4] = true;
        progress.champinfo[3].badge[5] = true;
    });
    EXPECT_CALL(service, unlockAchievements(testing::UnorderedElementsAre(
                             config::achievementIds[achievement::kFirstLoss - 1],
                             config::achievementIds[achievement::forBadge(3, 5) - 1])));
    onAchievements(list);
    EXPECT_THAT(texts(), testing::Not(testing::Contains("ACHIEVEMENT UNLOCKED!")));
}

TEST_F(Journey, EveryAchievementThatTheRecordsHoldIsUnlockedAtSignInWithOneSaveOfTheProfile)
{
    open(scene::kMenu); // signs in, and keeps a snapshot of the reputations
    game().step(5);
    change<PlayerRecord>([](PlayerRecord& player) { player.streetfirstwin = player.streetfirstlose = true; });
    change<ChampionshipProgress>([](ChampionshipProgress& progress) {
        for (Championship& championship : progress.champinfo)
            std::ranges::fill(championship.badge, true);
    });
    BrittleStorage* disk = nullptr;
    options.storage = brittleStorageFor(disk);
    restart(); // as in a game whose unlocks were never sent
    open(scene::kMenu);
    game().step(5);

    std::vector<AchievementStatus> list;
    game().context().gdata.gameservices->loadAchievements([&list](const auto& loaded) { list = loaded; });
    // The answer may come with the next frame, so a step is taken before the list is read.
    game().step();
    ASSERT_EQ(std::ranges::count(list, AchievementStatus::State::Unlocked, &AchievementStatus::state),
              achievement::kCount);
    // A save for each unlock would show up here as `achievement::kCount` writes or more.
    EXPECT_EQ(disk->writes["gameservice.profile"], 1);
    EXPECT_EQ(disk->writes["gameservice.profile.spare"], 1);
}

TEST_F(Journey, AProfileIsTakenOnlyIfEveryUnlockTheHighestScoreAndTheGamesSnapshotWouldStillFitItsRoom)
{
    std::ostringstream errors;
    options.errors = &errors;
    change<PlayerRecord>([](PlayerRecord& player) {
        player.languagechosen = Language::English;
        player.streetfirstwin = player.streetfirstlose = true;
    });
    change<ChampionshipProgress>([](ChampionshipProgress& progress) {
        for (Championship& championship : progress.champinfo)
            std::ranges::fill(championship.badge, true);
    });
    constexpr int kMost = std::numeric_limits<int>::max();
    const std::string board(config::leaderboardId);
    const auto notes = [](std::size_t length) {
        return nlohmann::json{{"contents", ""}, {"description", std::string(length, 'x')}};
    };
    // The largest profile the game could come to with an empty note: all unlocks, the highest
    // score and its own snapshot with three highest reputations. What this leaves of the storage's
    // limit is the room for the note, where an `x` takes one byte.
    nlohmann::json widest{{"unlocked", config::achievementIds},
                          {"bestScores", {{board, kMost}}},
                          {"snapshots",
                           {{"notes", notes(0)},
                            {kCloudSnapshotName,
                             {{"contents", CloudRecord{kMost, kMost, kMost}.text()},
                              {"description", kCloudSnapshotDescription}}}}}};
    const std::size_t room = engine::Storage::kLargestText - widest.dump().size();

    for (const std::size_t length : {room, room + 1}) {
        SCOPED_TRACE(length - room);
        // The file itself is smaller, with no unlocks and a score of 42. With one byte too many it
        // is refused for what it would grow to, not for its present size.
        const nlohmann::json profile{{"unlocked", nlohmann::json::array()},
                                     {"bestScores", {{board, 42}}},
                                     {"snapshots", {{"notes", notes(length)}}}};
        // Both copies get the same text, so the spare cannot stand in for the refused file.
        for (const char* copy : {"gameservice.profile", "gameservice.profile.spare"})
            std::ofstream(options.dataDir / copy) << profile.dump();
        errors.str("");
        restart();
        open(scene::kMenu); // signs in, unlocks every achievement and keeps a snapshot of the reputations
        game().step(5);
        if (length > room) {
            EXPECT_THAT(errors.str(), testing::StartsWith("gameservice.profile is damaged"));
            continue;
        }
        EXPECT_EQ(errors.str(), "");
        // By now the unlocks and the snapshot have been added; the grown profile has to pass the
        // same test again.
        restart();
        EXPECT_EQ(errors.str(), "") << "the next start takes what the game saved";
        const auto saved = nlohmann::json::parse(
            (std::ostringstream() << std::ifstream(options.dataDir / "gameservice.profile").rdbuf()).str());
        EXPECT_EQ(saved["unlocked"].size(), achievement::kCount);
        EXPECT_EQ(saved["bestScores"][board], 42);
        EXPECT_TRUE(saved["snapshots"].contains(kCloudSnapshotName));
    }
}

TEST_F(Journey, AProfileThatCannotBeSavedIsToldAsAnySaveIs)
{
    BrittleStorage* disk = nullptr;
    options.storage = brittleStorageFor(disk);
    restart();
    change<PlayerRecord>([](PlayerRecord& player) { player.languagechosen = Language::English; });
    // The language is saved by now, so what fails is the profile alone, and the game's own saves
    // are not behind.
    disk->room = 0;
    open(scene::kMenu); // signs in, and keeps a first snapshot of the reputations
    EXPECT_FALSE(game().saves().isBehind());
    stepUntil([this] { return game().overlay() == "alert"; });
    EXPECT_THAT(texts(), testing::Contains("No space left"));
    press("OK");
    game().step(5);
    EXPECT_EQ(game().overlay(), "");
}

TEST_F(Online, TheOfflineServiceKeepsTheSnapshotForTheNextRun)
{
    open(scene::kMenu);
    game().step(5);
    GameService& offline = *game().context().gdata.gameservices;
    EXPECT_THAT(offline.readSnapshot("userGameDATA01"), testing::HasSubstr(R"("jreputationrace":0)"));
    // Replaces the first snapshot while the local record still says 0, so the 30 found after the
    // restart can come only from the profile.
    offline.saveSnapshot("userGameDATA01", R"({"jreputationchamp":30})", "elsewhere");

    restart();
    waitFor(scene::kMenu);
    EXPECT_EQ(reputations(), (Reputations{0, 30, 0}));
}

TEST_F(Online, SurveysAreLoadedAndHiddenEvenWithNoGameService)
{
    StrictMock<MockSurveyNetwork> surveys;
    Context& real = game().context();
    // The empty braces stand in the place of `gdata`, which leaves this context without a game
    // service; the rest is borrowed from the running game.
    Context context{real.engine, real.saves, real.preferences,  real.state,      {},
                    surveys,     real.ads,   real.achievements, real.onlineStart};
    OnlineStart start(context);

    SurveyNetwork::Listener tell;
    EXPECT_CALL(surveys, start).WillOnce(SaveArg<0>(&tell));
    start.run();
    // The second run must not start the network again, since `start` is expected once.
    start.run();

    using enum SurveyEvent::Phase;
    EXPECT_CALL(surveys, hide).Times(2);
    tell({Loaded});
    tell({Closed});
    tell({Failed, "noConnection"});
    // Expected only from here on, so none of the three events above may load a survey. The reason
    // of a failure matters: `noConnection` loads nothing, while three loads are due for the last
    // three events.
    EXPECT_CALL(surveys, loadCustom).Times(3);
    tell({Init});
    tell({Completed});
    tell({Failed, "notEligible"});
}

} // namespace
} // namespace game
