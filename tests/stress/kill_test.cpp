/*
 * Checks that saves outlive a SIGKILL at a random moment. A forked child plays on a DoomedFolder,
 * raising one Counter after another and sending a byte down a pipe for each save that has
 * returned, until a timer armed in a chosen write kills it. The parent counts the bytes, starts
 * the game again on the same folder and compares the counts it reads with those the bytes call
 * for. Both sides must go through kCounters in the same order, since a byte does not tell which
 * counter it stands for.
 */
#include "data/cardata.h"
#include "data/champdata.h"
#include "data/imprdataoncar.h"
#include "data/seconddata.h"
#include "playtest/playtest.h"
#include "stress/setting.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>

#include <csignal>
#include <ctime>
#include <iostream>
#include <sstream>

#include <sys/wait.h>
#include <unistd.h>

namespace game {
namespace {

/// More than a first start and a round of saves take, so that every one of their writes gets its turn.
constexpr int kMostWrites = 30;
constexpr int kKillsPerFolder = 10;

/// A count kept in one of the player's files, which tells which save the file holds.
struct Counter {
    int (*read)(Context&);
    void (*write)(Context&, int count);
};

// Loads the whole record to change one field, so the others go back as they were.
template <class Record, auto Field>
constexpr Counter counterIn()
{
    return {[](Context& game) { return static_cast<int>(game.saves.loadRecord<Record>().*Field); },
            [](Context& game, int count) {
                auto record = game.saves.loadRecord<Record>();
                record.*Field = count;
                game.saves.saveRecord(record);
            }};
}

constexpr auto kCounters = std::to_array<Counter>({
    counterIn<PlayerRecord, &PlayerRecord::reputationrace>(),
    counterIn<CarList, &CarList::boughtcars>(),
    {[](Context& game) { return game.saves.loadRecord<ChampionshipProgress>().current().currentrace; },
     [](Context& game, int count) {
         auto progress = game.saves.loadRecord<ChampionshipProgress>();
         progress.current().currentrace = count;
         game.saves.saveRecord(progress);
     }},
    {[](Context& game) { return game.saves.loadRecord<FittedParts>().fittedLevel(PartKind::Turbo, 1); },
     [](Context& game, int count) {
         auto parts = game.saves.loadRecord<FittedParts>();
         parts.buy(PartKind::Turbo, 1, count);
         game.saves.saveRecord(parts);
     }},
    // Two files raised as one action, which a kill must never leave apart: -1 when it has.
    {[](Context& game) {
         const int inPlayer = game.saves.loadRecord<PlayerRecord>().reputationstory;
         // The race is kept one ahead of the reputation: a count of 3 is written as 3 and 4, and
         // read back as 4 - 1 = 3.
         const int inProgress = game.saves.loadRecord<ChampionshipProgress>().champinfo[2].currentrace - 1;
         return inPlayer == inProgress ? inPlayer : -1;
     },
     [](Context& game, int count) {
         game.saves.asOneSave([&game, count] {
             game.saves.changeRecord<PlayerRecord>(
                 [count](PlayerRecord& player) { player.reputationstory = count; });
             game.saves.changeRecord<ChampionshipProgress>(
                 [count](ChampionshipProgress& progress) { progress.champinfo[2].currentrace = count + 1; });
         });
     }},
    {[](Context& game) { return static_cast<int>(game.gdata.gameservices->readSnapshot("count").size()); },
     [](Context& game, int count) {
         game.gdata.gameservices->saveSnapshot("count", std::string(static_cast<std::size_t>(count), '|'),
                                               "");
     }},
    {[](Context& game) {
         int count = 0;
         // Counts the flags set without a gap from 1 upwards: with 1, 2 and 4 set it gives 2. A
         // write sets just one flag, which is enough because the counts rise by one.
         while (game.preferences.flag("count", std::to_string(count + 1)))
             ++count;
         return count;
     },
     [](Context& game, int count) { game.preferences.setFlag("count", std::to_string(count), true); }},
});

/// A data folder whose process is killed a moment after one of its writes has begun.
class DoomedFolder : public platform::DataFolder {
public:
    struct Fate {
        int write;
        int microseconds;
    };

    DoomedFolder(const std::filesystem::path& path, Fate fate) : DataFolder(path), fate_(fate) {}

    std::error_code write(std::string_view name, std::string_view text) override
    {
        // The count runs on below zero: 0 is the write that arms the timer, -1 the one after it,
        // and -2 the one held below.
        if (--fate_.write == 0) {
            sigevent event{};
            event.sigev_notify = SIGEV_SIGNAL;
            event.sigev_signo = SIGKILL;
            // The test draws 1 to 2048 microseconds. That stays far below the full second which
            // tv_nsec must not reach, and a zero would leave the timer unarmed.
            const itimerspec delay{.it_value = {.tv_nsec = fate_.microseconds * 1000L}};
            timer_t timer{};
            if (::timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 ||
                ::timer_settime(timer, 0, &delay, nullptr) != 0)
                std::abort();
        }
        const std::error_code error = DataFolder::write(name, text);
        // The second write after the fatal one gets its text to DataFolder but does not return, so
        // its save sends no receipt.
        while (fate_.write < -1) // however fast the disk is, the counts stay small
            ::pause();
        return error;
    }

private:
    Fate fate_;
};

/// Starts the game and raises the counts in turn, with a byte on `receipts` for each save that has returned.
[[noreturn]] void saveUntilKilled(const std::filesystem::path& path, DoomedFolder::Fate fate,
                                  int receipts) noexcept
{
    // The function is noexcept, so an exception ends the process through std::terminate, and the
    // parent sees that it was not SIGKILL that ended it.
    DoomedFolder storage(path, fate);
    platform::Headless phone(kContentSize, platform::Headless::Sound::Silent);
    GameFiles files(storage, std::cerr);
    Game game(phone.host(kContentSize, 1), files);
    while (true) {
        for (const Counter& counter : kCounters) {
            counter.write(game.context(), counter.read(game.context()) + 1);
            // Sent only once the save has returned. A kill between the two leaves a finished save
            // without a receipt, which the test accepts as the interrupted one.
            if (::write(receipts, "+", 1) != 1)
                std::abort();
        }
    }
}

/// Gives the number of saves that the process completed.
std::size_t runAndKill(const std::filesystem::path& path, DoomedFolder::Fate fate)
{
    std::array<int, 2> receipts{};
    const pid_t child = ::pipe(receipts.data()) == 0 ? ::fork() : -1;
    if (child < 0)
        throw std::runtime_error("cannot start a process");
    if (child == 0)
        saveUntilKilled(path, fate, receipts[1]);
    ::close(receipts[1]);

    std::size_t saves = 0;
    // Reading ends when no process holds the write end any more. The parent has closed its own
    // copy for that reason; with it open, this would wait for ever.
    for (char receipt = 0; ::read(receipts[0], &receipt, 1) == 1;)
        ++saves;
    ::close(receipts[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "it ended with status " << status;
    return saves;
}

/// Starts the game, which must have nothing to report, and reads the counts.
std::vector<int> countsAfterStart(const std::filesystem::path& path)
{
    std::ostringstream errors;
    Playtest game({.dataDir = path, .errors = &errors});
    std::vector<int> counts;
    counts.reserve(kCounters.size());
    for (const Counter& counter : kCounters)
        counts.push_back(counter.read(game.context()));
    EXPECT_EQ(errors.str(), "");
    return counts;
}

bool holdsUnfinishedWrite(const std::filesystem::path& path)
{
    return std::ranges::any_of(std::filesystem::directory_iterator(path),
                               [](const auto& entry) { return entry.path().extension() == ".tmp"; });
}

TEST(Kills, LoseNoSaveThatHadReturnedAndDamageNoFile)
{
    const std::int64_t kills = setting("VORTRANE_STRESS_KILLS", 20);
    engine::Random random(stressSeed());
    const TemporaryFolder folder;
    const std::vector<int> fresh = countsAfterStart(folder.path() / "fresh");
    std::vector<int> counts;
    int unfinished = 0;

    for (int kill = 0; kill < kills && !HasFailure(); ++kill) {
        // Kills 0 to 9 share folder 0 and kills 10 to 19 folder 1, so later kills work on what
        // earlier ones left.
        const std::filesystem::path path = folder.path() / std::to_string(kill / kKillsPerFolder);
        if (kill % kKillsPerFolder == 0)
            counts = fresh;
        // From the first microseconds of a write to the end of a slow one.
        const DoomedFolder::Fate fate{random.between(1, kMostWrites),
                                      random.between(1, 2 << random.between(4, 10))};
        const std::size_t saves = runAndKill(path, fate);
        unfinished += holdsUnfinishedWrite(path) ? 1 : 0;

        std::vector<int> returned = counts;
        // With 7 counters, 9 receipts mean one rise for each and a second for the first two. The
        // interrupted save is then that of index 9 % 7 = 2.
        for (std::size_t save = 0; save < saves; ++save)
            ++returned[save % kCounters.size()];
        std::vector<int> withTheInterrupted = returned;
        ++withTheInterrupted[saves % kCounters.size()];

        // What is found becomes the base for the next kill, whether or not the interrupted save
        // got through.
        counts = countsAfterStart(path);
        EXPECT_THAT(counts, testing::AnyOf(returned, withTheInterrupted)) << "kill " << kill;
    }
    std::cout << kills << " kills, " << unfinished << " of them with a half-made file in the folder\n";
}

} // namespace
} // namespace game
