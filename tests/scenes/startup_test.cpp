#include "config.h"
#include "data/cardata.h"
#include "engine/cannot_start.h"
#include "support/brittle_storage.h"
#include "support/journey.h"

#include <nlohmann/json.hpp>

#include <fstream>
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

    pressBackKey();
    press("Yes");
    EXPECT_TRUE(game().quit());
}

/// A player who had 777 coins, and whose player file is then damaged in one way or another.
class DamagedStart : public Startup {
protected:
    DamagedStart()
    {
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
    void (*make)(const std::filesystem::path& file);
};

constexpr std::array kOddities{
    Oddity{"nothing", [](const std::filesystem::path&) {}},
    Oddity{"an empty file", [](const std::filesystem::path& file) { std::ofstream{file}; }},
    Oddity{"a named pipe",
           [](const std::filesystem::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
    Oddity{"a link to an endless device",
           [](const std::filesystem::path& file) { std::filesystem::create_symlink("/dev/zero", file); }},
    Oddity{"a file of 300 MB",
           [](const std::filesystem::path& file) {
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
        EXPECT_TRUE(is_regular_file(symlink_status(file("seconddata.json"))));
        EXPECT_EQ(exists(symlink_status(file("seconddata.json.damaged"))), oddity.make != kOddities[0].make);
        std::filesystem::remove_all(file("seconddata.json.damaged"));
    }
    ::alarm(0);
}

TEST_F(DamagedStart, AFolderWhereAFileOfOursGoesIsSetAsideAtTheStartOrWhenAWriteMeetsItAndSavingGoesOn)
{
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
    for (const auto& [name, metAtTheStart, metByThePurchase] : {Place{"settings1.json", true, true},
                                                                {"seconddata.json.spare", true, true},
                                                                {"saves.journal", true, true},
                                                                {"settings1.json.tmp", false, true},
                                                                {"saves.journal.tmp", false, true},
                                                                {"settingsstable1.json.tmp", true, false}}) {
        SCOPED_TRACE(name);
        const auto makeFolder = [&, name = name] {
            std::filesystem::remove(file(name));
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

        if (metAtTheStart && metByThePurchase)
            makeFolder();
        errors.str("");
        buyAndPay(778);
        EXPECT_FALSE(game().saves().isBehind());
        EXPECT_EQ(std::ranges::count(errors.str(), '\n'), metByThePurchase ? 1 : 0) << errors.str();
        EXPECT_EQ(setAside(metAtTheStart ? ".damaged2" : ".damaged"), metByThePurchase);
        const int chosen = stored<CarList>().chosencar;

        errors.str("");
        restart();
        EXPECT_EQ(errors.str(), "");
        EXPECT_EQ(stored<PlayerRecord>().coins, 778);
        EXPECT_EQ(stored<CarList>().chosencar, chosen);
        EXPECT_EQ(game().overlay(), "");
        buyAndPay(777);
        for (const char* aside : {".damaged", ".damaged2"})
            std::filesystem::remove_all(file(std::string(name) + aside));
    }
}

TEST_F(DamagedStart, AKillWhileAnEmptyFileIsSetAsideLosesNothing)
{
    for (int kill = 0;; ++kill) {
        SCOPED_TRACE(kill);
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
        const bool finished = storage->changesLeft > 0;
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
        EXPECT_EQ(game().context().preferences.flag("app", "gdpr_result"), std::nullopt);
        game().context().preferences.setFlag("app", "gdpr_result", true);
        restart();
        EXPECT_EQ(game().context().preferences.flag("app", "gdpr_result"), true);
    }
    ::alarm(0);
}

/// A start on files of which some cannot be read, from the first read or only at the first try.
struct Unreadable {
    const char* what;
    std::vector<std::string> names;
    /// The start refuses, naming this file. Nothing when it goes on.
    const char* refusedFor = nullptr;
    /// The start goes on, and says so of this file.
    const char* toldOf = nullptr;
    std::optional<int> failures = std::nullopt; ///< Nothing: every read fails.
    const char* gone = nullptr;                 ///< A file removed before the start.
};

void PrintTo(const Unreadable& unreadable, std::ostream* out)
{
    *out << unreadable.what;
}

class UnreadableStart : public DamagedStart,
                        public testing::WithParamInterface<std::tuple<Unreadable, std::errc>> {
protected:
    UnreadableStart()
    {
        for (const char* copy : {"gameservice.profile", "gameservice.profile.spare"})
            std::ofstream(file(copy)) << kProfile;
    }

    std::map<std::string, std::string> contents() const
    {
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
        storage->changesLeft = 1;
        game().saves().asOneSave([this] {
            setCoins(700);
            change<CarList>([](CarList& cars) { cars.choose(2); });
        });
    }

    void startWithTheReadsFailing(const Unreadable& unreadable, std::errc reason)
    {
        options.storage = [&unreadable, reason](engine::Storage& disk) {
            auto brittle = std::make_unique<BrittleStorage>(disk);
            for (const std::string& name : unreadable.names)
                brittle->readFaults[name] = {std::make_error_code(reason), unreadable.failures};
            return brittle;
        };
        errors.str("");
        restart();
    }

    /// A start that can read every file finds nothing wrong and the progress whole, the best score included.
    void expectProgress(Coins coins, int chosenCar, const std::string& told)
    {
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
};

TEST_P(UnreadableStart, NeverTakesTheFileForADamagedOneAndIsRefusedWhenNothingCanStandIn)
{
    const auto& [unreadable, reason] = GetParam();
    const std::string because = std::make_error_code(reason).message();
    const bool purchase = unreadable.names.front() == "saves.journal";
    if (purchase)
        leaveAPurchaseInTheJournal();
    if (unreadable.gone)
        std::filesystem::remove(file(unreadable.gone));
    const std::map<std::string, std::string> before = contents();

    if (unreadable.refusedFor) {
        try {
            startWithTheReadsFailing(unreadable, reason);
            ADD_FAILURE() << "started";
        } catch (const engine::CannotStart& refusal) {
            EXPECT_THAT(refusal.what(), EndsWith(std::string(unreadable.refusedFor) + ": " + because));
        }
        EXPECT_EQ(contents(), before) << "nothing is moved, judged or written over";
    } else {
        startWithTheReadsFailing(unreadable, reason);
        std::string told;
        if (const std::string name = unreadable.toldOf ? unreadable.toldOf : ""; !name.empty()) {
            told = name + " cannot be read (" + because + "): kept it as " + name +
                   ".unreadable and went back to its spare copy\n";
            EXPECT_TRUE(contents()[name + ".unreadable"] == before.at(name)) << "moved whole";
        }
        EXPECT_EQ(errors.str(), told);
    }
    expectProgress(purchase ? 700 : 777, purchase ? 2 : 1,
                   unreadable.gone ? std::string(unreadable.gone) +
                                         " is damaged (it is gone): went back to its spare copy\n"
                                   : "");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Files, UnreadableStart, testing::Combine(testing::Values(
    Unreadable{"ThePlayerFile", {"seconddata.json"}, nullptr, "seconddata.json"},
    Unreadable{"ItsSpare", {"seconddata.json.spare"}},
    Unreadable{"Both", {"seconddata.json", "seconddata.json.spare"}, "seconddata.json"},
    Unreadable{"ItsSpareWithThePlayerFileGone", {"seconddata.json.spare"}, "seconddata.json.spare", nullptr,
               std::nullopt, "seconddata.json"},
    Unreadable{"TheJournalOfAPurchase", {"saves.journal"}, "saves.journal"},
    Unreadable{"TheProfile", {"gameservice.profile"}, nullptr, "gameservice.profile"},
    Unreadable{"TheProfileAndItsSpare", {"gameservice.profile", "gameservice.profile.spare"},
               "gameservice.profile"},
    Unreadable{"ThePlayerFileAtTheFirstTry", {"seconddata.json"}, nullptr, nullptr, 1}),
    testing::Values(std::errc::permission_denied, std::errc::io_error)),
    [](const auto& test) {
        return std::get<0>(test.param).what +
               std::string(std::get<1>(test.param) == std::errc::io_error ? "WithAnInputOutputError"
                                                                         : "WithNoPermission");
    });
// clang-format on

} // namespace
} // namespace game
