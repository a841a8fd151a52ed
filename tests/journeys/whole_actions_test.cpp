#include "data/cardata.h"
#include "data/champdata.h"
#include "playtest/racer.h"
#include "support/brittle_storage.h"
#include "support/journey.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

namespace game {
namespace {

using nlohmann::json;

constexpr std::array kProgressFiles{"seconddata.json", "settings1.json", "champions1.json",
                                    "improvementsoncar1.json"};

class WholeActions;

/// Something the player does that changes more than one file, from the screen on which it is done. Its
/// steps are the moments at which it saves; after a kill the files must hold what they held before one.
struct Action {
    std::string name;
    std::function<void(WholeActions&)> prepare;
    std::vector<std::function<void(WholeActions&)>> steps;
    /// For a race: its one step up to the frame in which the race ends, from which its card is awaited.
    std::function<void(WholeActions&)> raceEnd;
};

void PrintTo(const Action& action, std::ostream* out)
{
    *out << action.name;
}

/// The player's four files, as the game reads them.
using Progress = std::vector<json>;

class WholeActions : public Journey, public testing::WithParamInterface<Action> {
public:
    using Journey::change;
    using Journey::game;
    using Journey::open;
    using Journey::press;
    using Journey::setCoins;
    using Journey::state;
    using Journey::stepUntil;

    /// Starts a first run in a folder of its own, on storage that the test can break.
    void startBrittle(const std::string& folderName)
    {
        options.dataDir = folder.path() / folderName;
        options.storage = brittleStorageFor(brittle_);
        restart();
        GetParam().prepare(*this);
    }

    /// Ends the run, as a kill would when the storage has stopped, and starts another on the same folder.
    Progress restartAndRead()
    {
        options.storage = nullptr;
        std::ostringstream errors;
        options.errors = &errors;
        restart();
        options.errors = &std::cerr;
        EXPECT_EQ(errors.str(), "") << "the next start found something amiss";
        return progress();
    }

    Progress progress()
    {
        Progress files;
        for (const char* file : kProgressFiles)
            files.push_back(json::parse(game().saves().loadJson(file)));
        return files;
    }

    /// What the folder holds under the progress files' names and their spares, byte for byte.
    std::map<std::string, std::string> onDisk() const
    {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(options.dataDir)) {
            std::ostringstream text;
            text << std::ifstream(entry.path()).rdbuf();
            files[entry.path().filename()] = text.str();
        }
        std::erase_if(files, [](const auto& file) {
            return std::ranges::none_of(
                kProgressFiles, [&file](std::string_view name) { return file.first.starts_with(name); });
        });
        return files;
    }

    BrittleStorage& storage() { return *brittle_; }

    /// Until the result card shows, or something is drawn over the game first.
    void awaitResult()
    {
        stepUntil([this] { return game().find("gotonextlevel") || !game().overlay().empty(); });
    }

    /// What the files hold before the action and after each of its steps, when nothing goes wrong.
    std::vector<Progress> unbroken(int& changes)
    {
        startBrittle("unbroken");
        std::vector<Progress> states{progress()};
        const int before = storage().changes;
        for (const auto& step : GetParam().steps) {
            step(*this);
            states.push_back(progress());
        }
        changes = storage().changes - before;
        return states;
    }

    /// Takes the action on a disk that is full, or a folder that turns read-only, after `room` more writes.
    /// Then frees the disk before the game ends, or has the game killed. Gives whether saving failed before
    /// the action had been saved.
    bool playOnAFillingDisk(int room, bool readOnly, bool freed, const std::vector<Progress>& states)
    {
        SCOPED_TRACE((readOnly ? "read-only after " : "full after ") + std::to_string(room) +
                     (freed ? " writes, then freed" : " writes"));
        const bool greek = (GetParam().name.size() + (readOnly ? 1 : 0)) % 2 == 0;
        startBrittle((readOnly ? "readonly" : "full") + std::to_string(room) + (freed ? "freed" : ""));
        change<PlayerRecord>([greek](PlayerRecord& player) {
            player.languagechosen = greek ? Language::Greek : Language::English;
        });
        const auto files = onDisk();

        storage().room = room;
        storage().readOnly = readOnly;
        int alerts = 0;
        for (const auto& step : GetParam().steps) {
            step(*this);
            alerts += answerOverlays(greek, readOnly);
        }
        if (!game().saves().isBehind())
            return false;
        EXPECT_EQ(alerts, 1);
        if (room == 0) {
            EXPECT_EQ(onDisk(), files);
        }
        if (freed)
            storage().room.reset();
        else
            storage().changesLeft = 0; // killed while the disk is full
        const Progress found = withoutLanguage(restartAndRead());
        if (freed) {
            EXPECT_EQ(found, withoutLanguage(states.back()));
        } else {
            EXPECT_TRUE(std::ranges::any_of(states, [&found](const Progress& state) {
                return withoutLanguage(state) == found;
            })) << "the files are out of step";
        }
        return true;
    }

private:
    /// Closes whatever is drawn over the game. Gives the number of warnings that nothing can be saved, which
    /// say why when the reason is a full disk.
    int answerOverlays(bool greek, bool readOnly)
    {
        const std::vector<std::string> fullDisk{
            greek ? "Δεν υπάρχει χώρος" : "No space left",
            greek ? "Η πρόοδος δεν αποθηκεύεται\nμέχρι να ελευθερωθεί χώρος."
                  : "Progress cannot be saved\nuntil space is free."};
        const std::vector<std::string> otherwise{greek ? "Αδυναμία αποθήκευσης" : "Cannot save",
                                                 greek
                                                     ? "Η πρόοδος δεν μπορεί να αποθηκευτεί\nαυτή τη στιγμή."
                                                     : "Progress cannot be saved\nright now."};
        int warnings = 0;
        for (; !game().overlay().empty(); game().step()) {
            if (game().overlay() != "alert") {
                press("close"); // the ad after a championship, which came after the warning
                continue;
            }
            ++warnings;
            const std::vector<std::string>& expected = readOnly ? otherwise : fullDisk;
            EXPECT_THAT(texts(), testing::IsSupersetOf(expected));
            expectInItsBox(expected.front());
            press("OK");
        }
        return warnings;
    }

    /// The alert's box, drawn just behind its title, holds the title and all that follows it.
    void expectInItsBox(const std::string& title)
    {
        const std::vector<engine::ShownObject> shown = game().objects();
        const auto heading = std::ranges::find(shown, std::optional(title), &engine::ShownObject::text);
        ASSERT_NE(heading, shown.begin());
        ASSERT_NE(heading, shown.end());
        const engine::Rect box = std::prev(heading)->bounds();
        for (auto inside = heading; inside != shown.end(); ++inside)
            EXPECT_EQ(box.within(inside->bounds()), inside->bounds()) << inside->text.value_or(inside->id);
    }

    static Progress withoutLanguage(Progress progress)
    {
        progress[0].erase("languagechosen");
        return progress;
    }

    BrittleStorage* brittle_ = nullptr;
};

TEST_P(WholeActions, AreWholeOrUndoneAfterAKillAtAnyOfTheirWrites)
{
    int changes = 0;
    const std::vector<Progress> states = unbroken(changes);
    ASSERT_NE(states.front(), states.back());
    std::set<std::size_t> seen;
    for (int kill = 0; kill < changes; ++kill) {
        SCOPED_TRACE("killed after " + std::to_string(kill) + " of " + std::to_string(changes) + " changes");
        startBrittle(std::to_string(kill));
        storage().changesLeft = kill;
        for (const auto& step : GetParam().steps)
            step(*this);
        const Progress found = restartAndRead();
        const auto state = std::ranges::find(states, found);
        EXPECT_NE(state, states.end()) << "the files are out of step";
        seen.insert(static_cast<std::size_t>(state - states.begin()));
    }
    EXPECT_EQ(seen.size(), states.size()) << "some kill left each state";
}

TEST_P(WholeActions, ThatCannotBeSavedLeaveTheFilesAsTheyWereSaySoOnceAndAreSavedWholeLater)
{
    int changes = 0;
    const std::vector<Progress> states = unbroken(changes);
    // The disk fills up, or the folder turns read-only, after this many writes of the action, and is then
    // either freed before the game ends or never.
    for (const bool readOnly : {false, true}) {
        for (int room = 0;; ++room) {
            const bool filled = playOnAFillingDisk(room, readOnly, false, states);
            playOnAFillingDisk(room, readOnly, true, states);
            if (!filled)
                break;
        }
    }
}

Action workshopPart()
{
    return {"APartBoughtInTheWorkshop",
            [](WholeActions& test) {
                test.setCoins(10'000);
                test.open(scene::kWorkshop);
                test.press("improveturbo");
                test.press("1");
            },
            {[](WholeActions& test) {
                test.press("buypart");
                test.game().step(2);
            }}};
}

Action car()
{
    return {"ACarBoughtAtTheDealer",
            [](WholeActions& test) {
                test.setCoins(10'000);
                test.open(scene::kDealer);
                test.press("rightbutton");
            },
            {[](WholeActions& test) { test.press("buythecar"); }}};
}

Action paintJob()
{
    return {"APaintJob",
            [](WholeActions& test) {
                test.setCoins(500);
                test.open(scene::kPainter);
            },
            {[](WholeActions& test) { test.press("paintthecar"); }}};
}

Action championshipFee()
{
    return {"AChampionshipFee",
            [](WholeActions& test) {
                test.setCoins(500);
                test.open(scene::kChampionships);
            },
            {[](WholeActions& test) { test.press("1"); }}};
}

/// On the grid of a street race, or of this race of the first championship with its fee paid, in a car that
/// wins whenever it is driven well or in the first car, with reputations that a loss takes from.
void lineUp(WholeActions& test, std::optional<int> championshipRace, bool strong)
{
    if (strong)
        test.change<CarList>([](CarList& cars) { cars.driven().hpower = 600; });
    test.change<PlayerRecord>([](PlayerRecord& player) {
        player.reputationrace = 30;
        player.reputationchamp = 30;
    });
    if (championshipRace) {
        test.change<ChampionshipProgress>([race = *championshipRace](ChampionshipProgress& progress) {
            progress.current().activated = true;
            progress.current().currentrace = race;
        });
        test.state().setup.racekind = RaceKind::Championship;
    }
    test.open(scene::kRace);
}

enum class Ending { Won, Lost, FalseStart };

/// A race, booked in one step: from its end, at the finish or at a false start, to its result card.
Action race(std::string name, std::optional<int> championshipRace, Ending ending)
{
    auto end = [ending](WholeActions& test) {
        if (ending == Ending::FalseStart)
            test.press("gaspedalarea"); // before the lights have even begun
        else
            ASSERT_EQ(Racer(test.game(), ending == Ending::Won ? Racer::Style{} : Racer::dawdling()).finish(),
                      ending == Ending::Won);
        test.stepUntil([&test] { return test.state().race.racestarted && !test.state().race.gameActive; });
    };
    return {std::move(name),
            [championshipRace, ending](WholeActions& test) {
                lineUp(test, championshipRace, ending == Ending::Won);
            },
            {[end](WholeActions& test) {
                end(test);
                test.awaitResult();
            }},
            end};
}

std::vector<Action> races()
{
    using enum Ending;
    return {race("AStreetRaceWon", std::nullopt, Won),
            race("AStreetRaceLost", std::nullopt, Lost),
            race("AChampionshipStageWon", 1, Won),
            race("AChampionshipRaceLost", 1, Lost),
            race("AChampionshipRaceLostByAFalseStart", 1, FalseStart),
            race("AChampionshipWonInItsLastRace", 4, Won)};
}

std::vector<Action> everyAction()
{
    std::vector<Action> actions{workshopPart(), car(), paintJob(), championshipFee()};
    std::ranges::move(races(), std::back_inserter(actions));
    return actions;
}

INSTANTIATE_TEST_SUITE_P(Journeys, WholeActions, testing::ValuesIn(everyAction()),
                         [](const auto& param) { return param.param.name; });

/// A race, closed at any moment between its end and its result card. After a false start the card comes in
/// the frame of the end, so there is no such moment.
class RaceBookings : public WholeActions {};

TEST_P(RaceBookings, AreWholeWhenTheGameIsClosedBeforeTheResultShows)
{
    int changes = 0;
    const std::vector<Progress> states = unbroken(changes);
    for (const int frames : {0, 1, 40, 119}) {
        SCOPED_TRACE("closed " + std::to_string(frames) + " frames after the end");
        startBrittle("closed" + std::to_string(frames));
        GetParam().raceEnd(*this);
        game().step(frames);
        ASSERT_FALSE(game().find("gotonextlevel")) << "the card would book the race itself";
        EXPECT_EQ(restartAndRead(), states.back());
    }
}

std::vector<Action> racesWithAFinish()
{
    std::vector<Action> finished = races();
    std::erase_if(finished, [](const Action& action) { return action.name.ends_with("ByAFalseStart"); });
    return finished;
}

INSTANTIATE_TEST_SUITE_P(Journeys, RaceBookings, testing::ValuesIn(racesWithAFinish()),
                         [](const auto& param) { return param.param.name; });

} // namespace
} // namespace game
