/*
 * Starts the game on a save folder that is fresh, damaged, unreadable or cut off in the middle of
 * a write, and checks what progress survives, what the error stream says and which files are set
 * aside. The fixtures build on each other: DamagedStart adds a saved player with 777 coins and a
 * captured error stream, and UnreadableStart adds a game service profile and read faults. A test
 * prepares the folder and the options first and then calls restart(), which is the point where the
 * game meets them. Later restarts on the plain disk show whether the repair lasted.
 */
#include "config.h"
#include "data/cardata.h"
#include "engine/cannot_start.h"
#include "support/brittle_storage.h"
#include "support/journey.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iomanip>
#include <sstream>

#include <sys/stat.h>
#include <unistd.h>

namespace game {
namespace {

using testing::EndsWith;
using testing::IsSupersetOf;

class Startup : public Journey {
protected:
    void pressBackKey()
    {
        game().key("Escape", true);
        game().key("Escape", false);
    }
};

TEST_F(Startup, WritesTheSevenFilesAndLaterStartsKeepProgress)
{
    for (const char* file : {"settings1.json", "settingsstable1.json", "seconddata.json", "champions1.json",
                             "championsstable1.json", "improvements1.json", "improvementsoncar1.json"})
        EXPECT_TRUE(exists(folder.path() / file)) << file;
    EXPECT_EQ(game().scene(), scene::kLanguage);

    change<PlayerRecord>([](PlayerRecord& player) { player.coins = 4321; });
    // The bet is set in the running state alone, not through change() as the coins are. After the
    // restart the coins must still be there, while the bet must be back at kRestingPot.
    state().series.racebasebet = 80;
    restart();
    EXPECT_EQ(stored<PlayerRecord>().coins, 4321);
    EXPECT_EQ(state().series.racebasebet, kRestingPot);
}

TEST_F(Startup, ReleasingTheBackKeyAsksBeforeQuitting)
{
    game().key("Escape", true);
    game().step();
    EXPECT_EQ(game().overlay(), "");
    game().key("Escape", false);
    EXPECT_EQ(game().overlay(), "alert");
    EXPECT_THAT(texts(), IsSupersetOf({"Exit", "Really?", "Yes", "No"}));

    press("No");
    EXPECT_EQ(game().overlay(), "");
    pressBackKey();
    pressBackKey();
    EXPECT_EQ(game().overlay(), "") << "the back key dismisses its own alert";
    EXPECT_FALSE(game().quit());

    // The two presses above opened the alert and closed it again, so this third one opens it once
    // more and gives the test a Yes to press.
    pressBackKey();
    press("Yes");
    EXPECT_TRUE(game().quit());
}

/// A player who had 777 coins, and whose player file is then damaged in one way or another.
class DamagedStart : public Startup {
protected:
    DamagedStart()
    {
        // The language is stored along with the coins because a start without one stops at the
        // language screen, and startAndExpectTheSpare() waits for the menu.
        change<PlayerRecord>([](PlayerRecord& player) {
            player.coins = 777;
            player.languagechosen = Language::English;
        });
        options.errors = &errors;
    }

    std::filesystem::path file(std::string_view name) const { return folder.path() / name; }

    /// Gives the number of lines written on the error stream.
    std::int64_t startAndExpectTheSpare()
    {
        // Emptying the stream first makes the returned count cover this start alone. The count is
        // taken only once the menu is reached, so it includes what is reported on the way there.
        errors.str("");
        restart();
        EXPECT_EQ(stored<PlayerRecord>().coins, 777);
        stepUntil([this] { return game().scene() == scene::kMenu; });
        return std::ranges::count(errors.str(), '\n');
    }

    std::ostringstream errors;
};

/// What may lie under a save file's name after a kill, a stranger's hand or a failing disk.
struct Oddity {
    const char* name;
    // A plain function pointer is enough because the lambdas in kOddities capture nothing, and it
    // lets a test recognise an entry by comparing pointers. The makers for the pipe, the link and
    // the folder need the name to be free, so callers clear it first.
    void (*make)(const std::filesystem::path& file);
};

// Positions in this array carry meaning. Entry 0 must stay the one that makes nothing, since a
// test compares against kOddities[0].make, and entries 2 to 4 (the pipe, the link and the large
// file) are picked by subspan(2, 3) for the preferences.
constexpr std::array kOddities{
    Oddity{"nothing", [](const std::filesystem::path&) {}},
    Oddity{"an empty file", [](const std::filesystem::path& file) { std::ofstream{file}; }},
    Oddity{"a named pipe",
           [](const std::filesystem::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
    Oddity{"a link to an endless device",
           [](const std::filesystem::path& file) { std::filesystem::create_symlink("/dev/zero", file); }},
    Oddity{"a file of 300 MB",
           [](const std::filesystem::path& file) {
               // The file is created empty and then stretched to 300 << 20 = 314,572,800 bytes
               // that read as zeros, so nothing has to be written out, and a file system with
               // sparse files hardly spends any room on it.
               std::ofstream{file};
               std::filesystem::resize_file(file, 300 << 20);
           }},
    Oddity{"a folder", [](const std::filesystem::path& file) { std::filesystem::create_directory(file); }},
};

TEST_F(DamagedStart, APlayerFileThatIsGoneOrNoFileOfOursComesBackFromItsSpare)
{
    ::alarm(30); // a pipe opened to be read would wait for a writer for ever
    for (const Oddity& oddity : kOddities) {
        SCOPED_TRACE(oddity.name);
        std::filesystem::remove(file("seconddata.json"));
        oddity.make(file("seconddata.json"));
        EXPECT_EQ(startAndExpectTheSpare(), 1) << errors.str();
        // symlink_status looks at the entry itself and does not follow a link, so a link left
        // under the name cannot pass for a restored file.
        EXPECT_TRUE(is_regular_file(symlink_status(file("seconddata.json"))));
        // Whatever was found under the name must have been moved to the .damaged name. Only the
        // first oddity, which leaves nothing there, gives nothing to keep.
        EXPECT_EQ(exists(symlink_status(file("seconddata.json.damaged"))), oddity.make != kOddities[0].make);
        // The name has to be free again for the next oddity, because a second damaged copy would
        // get another suffix. It takes remove_all since the copy may be a folder.
        std::filesystem::remove_all(file("seconddata.json.damaged"));
    }
    ::alarm(0);
}

TEST_F(DamagedStart, AFolderWhereAFileOfOursGoesIsSetAsideAtTheStartOrWhenAWriteMeetsItAndSavingGoesOn)
{
    // Changes two records within one save. The expression chosencar % 2 + 1 turns car 1 into 2 and
    // car 2 into 1, so the car list differs after every call and a later start can tell whether
    // the purchase was kept.
    const auto buyAndPay = [this](Coins coins) {
        game().saves().asOneSave([&] {
            change<PlayerRecord>([coins](PlayerRecord& player) { player.coins = coins; });
            change<CarList>([](CarList& cars) { cars.choose(cars.chosencar % 2 + 1); });
        });
    };
    /// Where the folder stands, and whether the start and the purchase meet it.
    struct Place {
        const char* name;
        bool metAtTheStart;
        bool metByThePurchase;
    };
    // Each row gives a name and the two moments at which a folder there is expected to be noticed.
    // The flags decide the number of lines reported, whether a second folder is made and which
    // suffix it ends up with.
    for (const auto& [name, metAtTheStart, metByThePurchase] : {Place{"settings1.json", true, true},
                                                                {"seconddata.json.spare", true, true},
                                                                {"saves.journal", true, true},
                                                                {"settings1.json.tmp", false, true},
                                                                {"saves.journal.tmp", false, true},
                                                                {"settingsstable1.json.tmp", true, false}}) {
        SCOPED_TRACE(name);
        const auto makeFolder = [&, name = name] {
            std::filesystem::remove(file(name));
            // The nested folder and its file make the obstacle non-empty, so a plain remove fails
            // on it and a file cannot be renamed over it. The name has to be freed by moving the
            // folder away whole.
            std::filesystem::create_directories(file(name) / "inside");
            std::ofstream{file(name) / "inside" / "notes.txt"} << "not ours";
        };
        const auto setAside = [&, name = name](const char* suffix) {
            return is_directory(file(std::string(name) + suffix));
        };
        makeFolder();
        startAndExpectTheSpare();
        stored<CarList>(); // which the way to the menu does not load
        EXPECT_EQ(std::ranges::count(errors.str(), '\n'), metAtTheStart ? 1 : 0) << errors.str();
        EXPECT_EQ(game().overlay(), "");
        EXPECT_EQ(setAside(".damaged"), metAtTheStart);

        // The start has already moved the first folder away, so the purchase needs a new one to
        // run into. For the two names that only the purchase meets, the first folder is still in
        // place.
        if (metAtTheStart && metByThePurchase)
            makeFolder();
        errors.str("");
        buyAndPay(778);
        EXPECT_FALSE(game().saves().isBehind());
        EXPECT_EQ(std::ranges::count(errors.str(), '\n'), metByThePurchase ? 1 : 0) << errors.str();
        // A folder met at the start has taken the .damaged name, so the one met by the purchase
        // must become .damaged2. For settings1.json both exist in the end, while for
        // settings1.json.tmp the purchase makes the first, plain .damaged. For
        // settingsstable1.json.tmp this checks that no second one appears.
        EXPECT_EQ(setAside(metAtTheStart ? ".damaged2" : ".damaged"), metByThePurchase);
        const int chosen = stored<CarList>().chosencar;

        errors.str("");
        restart();
        EXPECT_EQ(errors.str(), "");
        EXPECT_EQ(stored<PlayerRecord>().coins, 778);
        EXPECT_EQ(stored<CarList>().chosencar, chosen);
        EXPECT_EQ(game().overlay(), "");
        // Puts the coins back to 777, which startAndExpectTheSpare() demands in the next round.
        buyAndPay(777);
        for (const char* aside : {".damaged", ".damaged2"})
            std::filesystem::remove_all(file(std::string(name) + aside));
    }
}

TEST_F(DamagedStart, AKillWhileAnEmptyFileIsSetAsideLosesNothing)
{
    // Tries the kill at one point after another: kill is the number of storage changes let
    // through. If each change takes one from changesLeft, a start that makes three leaves nothing
    // over for kill 0 to 3 and one for kill 4, and that first start with some left over ends the
    // loop.
    for (int kill = 0;; ++kill) {
        SCOPED_TRACE(kill);
        // The round before ended with a repaired player file, so it has to be emptied again.
        std::filesystem::resize_file(file("seconddata.json"), 0);
        BrittleStorage* storage = nullptr;
        options.storage = [kill, &storage](engine::Storage& disk) {
            auto brittle = std::make_unique<BrittleStorage>(disk);
            brittle->changesLeft = kill;
            storage = brittle.get();
            return brittle;
        };
        restart();
        EXPECT_EQ(stored<PlayerRecord>().coins, 777);
        // The storage belongs to the game that restart() made, so the pointer is read here, before
        // startAndExpectTheSpare() starts another game.
        const bool finished = storage->changesLeft > 0;
        // Returns to the plain disk for the second start. It also drops the lambda, which refers
        // to a variable that ends with this round.
        options.storage = nullptr;
        // Whatever the run before left, the spare's coins are found, and the damage is told of once.
        EXPECT_LE(startAndExpectTheSpare(), 1) << errors.str();
        std::filesystem::remove_all(file("seconddata.json.damaged"));
        if (finished)
            break;
    }
}

TEST_F(DamagedStart, PreferencesThatAreNoFileOfOursAreNeverAnswered)
{
    ::alarm(30);
    // A folder under the name would keep them from being saved, which is not worth guarding against.
    for (const Oddity& oddity : std::span(kOddities).subspan(2, 3)) {
        SCOPED_TRACE(oddity.name);
        std::filesystem::remove_all(file("preferences.txt"));
        oddity.make(file("preferences.txt"));
        errors.str("");
        restart();
        // No stored answer can be found in such a file, and nullopt keeps that apart from an
        // answer of false.
        EXPECT_EQ(game().context().preferences.flag("app", "gdpr_result"), std::nullopt);
        game().context().preferences.setFlag("app", "gdpr_result", true);
        restart();
        // The answer survives a restart only if a proper preferences file has taken the place of
        // the oddity.
        EXPECT_EQ(game().context().preferences.flag("app", "gdpr_result"), true);
    }
    ::alarm(0);
}

TEST_F(DamagedStart, AProfileGoneOrDamagedComesBackFromItsSpareAndEveryDamagedCopyIsKept)
{
    const std::string board(config::leaderboardId);
    const std::string profile = R"({"bestScores":{")" + board + R"(":42},"snapshots":{},"unlocked":[]})";
    const std::string start = "gameservice.profile is damaged ";
    struct Found {
        const char* what;
        std::optional<std::string> file;
        std::optional<std::string> spare;
        std::string told;
        std::optional<int> bestScore; ///< What stands in; nothing for an empty profile.
    };
    for (const Found& found : {
             Found{"gone beside a sound spare", std::nullopt, profile,
                   start + "(it is gone): went back to its spare copy\n", 42},
             Found{"gone beside a damaged spare", std::nullopt, "{",
                   start +
                       "(it is gone): kept its spare as gameservice.profile.spare.damaged and went back to "
                       "an empty profile\n"},
             Found{"damaged beside a sound spare", "[]", profile,
                   start +
                       "(it holds no profile): kept it as gameservice.profile.damaged and went back to its "
                       "spare copy\n",
                   42},
             Found{"damaged, and its spare otherwise", "[]", "{",
                   start +
                       "(it holds no profile): kept it as gameservice.profile.damaged and kept its spare as "
                       "gameservice.profile.spare.damaged and went back to an empty profile\n"},
         }) {
        SCOPED_TRACE(found.what);
        // A start writes both the profile and its spare, and earlier cases leave damaged copies,
        // so all four names are cleared to give each case exactly the files it lists.
        for (const char* suffix : {"", ".spare", ".damaged", ".spare.damaged"})
            std::filesystem::remove(file("gameservice.profile" + std::string(suffix)));
        if (found.file)
            std::ofstream(file("gameservice.profile")) << *found.file;
        if (found.spare)
            std::ofstream(file("gameservice.profile.spare")) << *found.spare;

        errors.str("");
        restart();
        EXPECT_EQ(errors.str(), found.told);
        const auto textOf = [this](std::string_view name) {
            return (std::ostringstream() << std::ifstream(file(name)).rdbuf()).str();
        };
        // Pairs each text that was damaged with the name it must be kept under. A file given here
        // is always damaged, but a spare equal to profile is sound, so it is turned into nullopt
        // and no copy of it may exist.
        for (const auto& [copy, kept] :
             {std::pair{found.file, "gameservice.profile.damaged"},
              {found.spare == profile ? std::nullopt : found.spare, "gameservice.profile.spare.damaged"}}) {
            EXPECT_EQ(exists(file(kept)), copy.has_value()) << kept;
            if (copy) {
                EXPECT_EQ(textOf(kept), *copy) << "kept as it was";
            }
        }
        errors.str("");
        restart();
        EXPECT_EQ(errors.str(), "") << "both copies were written again";
        EXPECT_EQ(textOf("gameservice.profile"), textOf("gameservice.profile.spare"));
        const auto scores = nlohmann::json::parse(textOf("gameservice.profile"))["bestScores"];
        // The const json object must not be indexed with a key it lacks, so contains() is asked
        // first. An empty profile thus yields nullopt, which is what bestScore holds for those
        // cases.
        EXPECT_EQ(scores.contains(board) ? std::optional(scores[board].get<int>()) : std::nullopt,
                  found.bestScore);
    }
}

/// A start on files of which some cannot be read, from the first read or only at the first try.
struct Unreadable {
    const char* what;
    // Names of the files whose reads fail, relative to the save folder.
    std::vector<std::string> names;
    /// The start refuses, naming this file. Nothing when it goes on.
    const char* refusedFor = nullptr;
    /// The start goes on, and says so of this file.
    const char* toldOf = nullptr;
    std::optional<int> failures = std::nullopt; ///< Nothing: every read fails.
    const char* gone = nullptr;                 ///< A file removed before the start.
    const char* damaged = nullptr;              ///< A file that holds no record before the start.
    /// A file that cannot be moved aside: the start refuses for it, saying so.
    const char* unmovable = nullptr;
    /// A file that cannot be read and is moved aside before the start refuses for another.
    const char* movedAside = nullptr;
    bool purchase = false; ///< A purchase waits in the journal.
    /// The preferences leave no room for the game's answers, and are set aside when nothing refuses.
    bool damagedPreferences = false;
};

// GoogleTest finds this function through the namespace of Unreadable, so it has to stay in the
// same one. A failing case is then shown by its name and not as raw bytes.
void PrintTo(const Unreadable& unreadable, std::ostream* out)
{
    *out << unreadable.what;
}

class UnreadableStart : public DamagedStart,
                        public testing::WithParamInterface<std::tuple<Unreadable, std::errc>> {
protected:
    UnreadableStart()
    {
        // Both copies are written, so that the spare can stand in for the profile, with the best
        // score of 42 that expectProgress() looks for at the end.
        for (const char* copy : {"gameservice.profile", "gameservice.profile.spare"})
            std::ofstream(file(copy)) << kProfile;
    }

    std::map<std::string, std::string> contents() const
    {
        // Reads every entry whole, so comparing two of these maps reveals a file that was added,
        // removed, renamed or changed.
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            files[entry.path().filename()] =
                (std::ostringstream() << std::ifstream(entry.path()).rdbuf()).str();
        return files;
    }

    /// Leaves the journal of a purchase, which reaches the disk while nothing after it does, though the game
    /// hears that it has: as when the game is killed there.
    void leaveAPurchaseInTheJournal()
    {
        BrittleStorage* storage = nullptr;
        options.storage = brittleStorageFor(storage);
        restart();
        // The limit is set after restart(), so the start itself runs unhindered and the single
        // change left goes to the journal. The 700 coins and car 2 then exist only there, until a
        // later start applies them.
        storage->changesLeft = 1;
        game().saves().asOneSave([this] {
            setCoins(700);
            change<CarList>([](CarList& cars) { cars.choose(2); });
        });
    }

    void startWithTheReadsFailing(const Unreadable& unreadable, std::errc reason)
    {
        // Replaces any storage left by leaveAPurchaseInTheJournal() and sets up the faults before
        // the game reads its first file. With failures empty each read of a named file fails, and
        // with 1 only the first does. restart() may throw CannotStart from here, which is left to
        // the caller.
        options.storage = [&unreadable, reason](engine::Storage& disk) {
            auto brittle = std::make_unique<BrittleStorage>(disk);
            for (const std::string& name : unreadable.names)
                brittle->readFaults[name] = {std::make_error_code(reason), unreadable.failures};
            if (unreadable.unmovable)
                brittle->renameFaults[unreadable.unmovable] = std::make_error_code(kUnmoved);
            return brittle;
        };
        errors.str("");
        restart();
    }

    /// A start that can read every file finds nothing wrong and the progress whole, the best score included.
    void expectProgress(Coins coins, int chosenCar, const std::string& told)
    {
        // The faults go away with the storage, so this start sees what the earlier one really left
        // on the disk.
        options.storage = nullptr;
        errors.str("");
        restart();
        waitFor(scene::kMenu);
        EXPECT_EQ(errors.str(), told);
        EXPECT_EQ(stored<PlayerRecord>().coins, coins);
        EXPECT_EQ(stored<CarList>().chosencar, chosenCar);
        const auto profile = nlohmann::json::parse(contents()["gameservice.profile"]);
        EXPECT_EQ(profile["bestScores"][std::string(config::leaderboardId)], 42);
    }

    const std::string kProfile =
        R"({"bestScores":{")" + std::string(config::leaderboardId) + R"(":42},"snapshots":{},"unlocked":[]})";
    /// Why a file cannot be moved aside: its folder is shared, say, and the move is made as a copy.
    static constexpr std::errc kUnmoved = std::errc::cross_device_link;
};

TEST_P(UnreadableStart, NeverTakesTheFileForADamagedOneAndIsRefusedWhenNothingCanStandIn)
{
    const auto& [unreadable, reason] = GetParam();
    const std::string because = std::make_error_code(reason).message();
    if (unreadable.purchase)
        leaveAPurchaseInTheJournal();
    if (unreadable.gone)
        std::filesystem::remove(file(unreadable.gone));
    if (unreadable.damaged)
        std::ofstream(file(unreadable.damaged)) << "{";
    if (unreadable.damagedPreferences) {
        std::ofstream preferences(file("preferences.txt"));
        // Each line is 2 + 8 + 6 = 16 bytes: "a/", the number padded with spaces to eight
        // characters, and "=true" with its line break. Dividing kLargestText by 16 therefore fills
        // the file up to that limit.
        for (std::size_t flag = 0; flag < engine::Storage::kLargestText / 16; ++flag)
            preferences << "a/" << std::setw(8) << flag << "=true\n"; // 16 bytes a line
    }
    // Taken after the last preparation and before the faulty start, so any difference found later
    // is that start's doing.
    std::map<std::string, std::string> before = contents();

    // What the next start that can read every file is told of.
    std::string toldNext;
    if (unreadable.gone)
        toldNext = std::string(unreadable.gone) + " is damaged (it is gone): went back to its spare copy\n";
    if (unreadable.damaged)
        toldNext = std::string(unreadable.damaged) + " is damaged (it does not decode): kept it as " +
                   unreadable.damaged + ".damaged and went back to its spare copy\n";
    // Put in front of the other line because the report on the preferences is expected first, and
    // expectProgress() compares the whole text.
    if (unreadable.damagedPreferences)
        toldNext =
            "preferences.txt is damaged (it leaves no room for the answers that the game gives): kept it as "
            "preferences.txt.damaged and went back to no answers\n" +
            toldNext;
    if (unreadable.refusedFor) {
        try {
            startWithTheReadsFailing(unreadable, reason);
            ADD_FAILURE() << "started";
        } catch (const engine::CannotStart& refusal) {
            // The ending depends on whether the move was tried and failed. For the journal it is
            // "saves.journal: " and the read error. For an unmovable player file it is
            // "seconddata.json (", the read error, ") nor move it aside: " and the rename error.
            EXPECT_THAT(refusal.what(),
                        EndsWith(std::string(unreadable.refusedFor) +
                                 (unreadable.unmovable ? " (" + because + ") nor move it aside: " +
                                                             std::make_error_code(kUnmoved).message()
                                                       : ": " + because)));
        }
        // Only what could not be read, and went out of harm's way before the refusal, is not where it was.
        if (const char* moved = unreadable.movedAside) {
            // Applies the one permitted move to the expected contents. The next start then finds
            // no file under the old name and reports it as gone, which replaces the line expected
            // so far.
            before[moved + std::string(".unreadable")] = before.at(moved);
            before.erase(moved);
            toldNext = moved + std::string(" is damaged (it is gone): went back to its spare copy\n");
        }
        // Comparing inside EXPECT_TRUE keeps a failure from printing both maps, in which the
        // filled preferences file alone would take up a great deal of output.
        EXPECT_TRUE(contents() == before) << "nothing is judged or written over";
    } else {
        startWithTheReadsFailing(unreadable, reason);
        std::string told;
        // A null toldOf becomes an empty name, since a std::string cannot be built from a null
        // pointer. Nothing is then expected on the stream, as when only the spare fails or when a
        // second try succeeds.
        if (const std::string name = unreadable.toldOf ? unreadable.toldOf : ""; !name.empty()) {
            told = name + " cannot be read (" + because + "): kept it as " + name +
                   ".unreadable and went back to its spare copy\n";
            EXPECT_TRUE(contents()[name + ".unreadable"] == before.at(name)) << "moved whole";
        }
        EXPECT_EQ(errors.str(), told);
    }
    // With a purchase in the journal the values are those of leaveAPurchaseInTheJournal(), 700
    // coins and car 2. Otherwise they are the fixture's 777 coins and car 1. This holds after a
    // refusal too: being refused must not cost any progress.
    expectProgress(unreadable.purchase ? 700 : 777, unreadable.purchase ? 2 : 1, toldNext);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Files, UnreadableStart, testing::Combine(testing::Values(
    Unreadable{.what = "ThePlayerFile", .names = {"seconddata.json"}, .toldOf = "seconddata.json"},
    Unreadable{.what = "ItsSpare", .names = {"seconddata.json.spare"}},
    Unreadable{.what = "Both", .names = {"seconddata.json", "seconddata.json.spare"},
               .refusedFor = "seconddata.json"},
    Unreadable{.what = "ItsSpareWithThePlayerFileGone", .names = {"seconddata.json.spare"},
               .refusedFor = "seconddata.json.spare", .gone = "seconddata.json"},
    Unreadable{.what = "ItsSpareWithThePlayerFileDamaged", .names = {"seconddata.json.spare"},
               .refusedFor = "seconddata.json.spare", .damaged = "seconddata.json"},
    Unreadable{.what = "ThePlayerFileThatCannotBeMovedAside", .names = {"seconddata.json"},
               .refusedFor = "seconddata.json", .unmovable = "seconddata.json", .damagedPreferences = true},
    Unreadable{.what = "TheJournalOfAPurchase", .names = {"saves.journal"}, .refusedFor = "saves.journal",
               .purchase = true},
    Unreadable{.what = "TheProfile", .names = {"gameservice.profile"}, .toldOf = "gameservice.profile"},
    Unreadable{.what = "TheProfileAndItsSpare", .names = {"gameservice.profile", "gameservice.profile.spare"},
               .refusedFor = "gameservice.profile"},
    Unreadable{.what = "TheProfilesSpareWithTheProfileGone", .names = {"gameservice.profile.spare"},
               .refusedFor = "gameservice.profile.spare", .gone = "gameservice.profile"},
    Unreadable{.what = "TheProfilesSpareWithTheProfileDamaged", .names = {"gameservice.profile.spare"},
               .refusedFor = "gameservice.profile.spare", .damaged = "gameservice.profile"},
    Unreadable{.what = "TheProfileThatCannotBeMovedAsideWhileAPurchaseWaits", .names = {"gameservice.profile"},
               .refusedFor = "gameservice.profile", .unmovable = "gameservice.profile", .purchase = true},
    Unreadable{.what = "ThePlayerFileBesideAProfileThatCannotBeMovedAside",
               .names = {"seconddata.json", "gameservice.profile"}, .refusedFor = "gameservice.profile",
               .unmovable = "gameservice.profile", .movedAside = "seconddata.json"},
    Unreadable{.what = "ThePlayerFileAtTheFirstTry", .names = {"seconddata.json"}, .failures = 1}),
    testing::Values(std::errc::permission_denied, std::errc::io_error)),
    [](const auto& test) {
        // GoogleTest allows only letters, digits and underscores in these names and wants each to
        // be unique. The suffix keeps the two runs of a case apart: ItsSpare becomes
        // ItsSpareWithNoPermission and ItsSpareWithAnInputOutputError. A further error code would
        // need a suffix of its own.
        return std::get<0>(test.param).what +
               std::string(std::get<1>(test.param) == std::errc::io_error ? "WithAnInputOutputError"
                                                                         : "WithNoPermission");
    });
// clang-format on

} // namespace
} // namespace game
