/*
 * Checks that the save store keeps the player's progress through damaged files, failed writes and
 * kills. A test changes the raw texts of an in-memory disk, or makes the disk refuse changes, then
 * starts a new store on it and looks at the records, the files and the reports. `SaveStoreTest`
 * holds the helpers for this. `SavingAsOne` adds the state before and after one action that
 * touches several files, and interrupted runs are compared with these two. Reading the count of
 * reports also clears it, so the order of the checks matters.
 */
#include "config.h"
#include "data/cardata.h"
#include "data/champdata.h"
#include "data/imprdataoncar.h"
#include "data/record_fields.h"
#include "data/save_store.h"
#include "data/seconddata.h"
#include "support/brittle_storage.h"
#include "support/memory_storage.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <climits>
#include <functional>
#include <limits>
#include <sstream>

namespace game {
namespace {

using nlohmann::json;

// The player, the cars, the progress and the fitted parts change in play and have a spare copy
// beside them. The catalogue, the line-up and the parts are reference files, which a start writes
// anew.
constexpr const char* kPlayer = "seconddata.json";
constexpr const char* kCars = "settings1.json";
constexpr const char* kCatalogue = "settingsstable1.json";
constexpr const char* kProgress = "champions1.json";
constexpr const char* kLineUp = "championsstable1.json";
constexpr const char* kParts = "improvements1.json";
constexpr const char* kFitted = "improvementsoncar1.json";

class SaveStoreTest : public testing::Test {
protected:
    SaveStoreTest() { restart(); }

    void restart()
    {
        // The old store must be gone before the next one reads the storage, because it tries its
        // unsaved changes again as it is destroyed. Assigning the new store directly would build
        // it while the old one still lived.
        saves = nullptr;
        saves = std::make_unique<SaveStore>(storage, errors);
        saves->ensureSaveFiles();
    }

    // Reads the disk past the store, to show what was really written. A missing file or a text
    // that does not decode throws here, which fails the test.
    json stored(const char* file) { return json::parse(codec.decode(storage.files.at(file)).value_or("")); }
    std::int64_t coins() { return saves->loadRecord<PlayerRecord>().coins.count(); }
    void saveCoins(Coins amount) { saves->saveRecord(PlayerRecord{.coins = amount}); }

    /// Since the last call.
    auto errorLines()
    {
        const auto lines = std::ranges::count(errors.str(), '\n');
        // Emptied so that the next call counts new reports only: two calls in a row give the count
        // and then 0.
        errors.str("");
        return lines;
    }

    // Leaves a mark in each of the four files that change in play, so that `expectProgress`
    // notices if any one of them falls back to its start values.
    void makeProgress()
    {
        saveCoins(777);
        auto cars = saves->loadRecord<CarList>();
        cars.choose(5);
        saves->saveRecord(cars);
        auto progress = saves->loadRecord<ChampionshipProgress>();
        progress.champinfo[25].badge[6] = true;
        saves->saveRecord(progress);
        FittedParts parts;
        parts.buy(PartKind::Nitro, 5, 3);
        // Level 7 is bought after level 3 and takes its place as the fitted one; level 3 stays
        // bought.
        parts.buy(PartKind::Nitro, 5, 7);
        saves->saveRecord(parts);
    }

    void expectProgress()
    {
        EXPECT_EQ(coins(), 777);
        EXPECT_EQ(saves->loadRecord<CarList>().chosencar, 5);
        EXPECT_TRUE(saves->loadRecord<ChampionshipProgress>().champinfo[25].badge[6]);
        EXPECT_EQ(saves->loadRecord<FittedParts>().nitrolevel(5), 7);
    }

    template <class Record>
    std::size_t grownFromTheLoadLimit(const std::function<void(Record&)>& widen);

    void expectRecoveryFrom(const std::string& file, const std::string& damagedText)
    {
        // With the name free again, this round's damaged text is set aside under it. Otherwise it
        // would get a numbered name, and the check below would read an earlier round's text.
        storage.files.erase(file + ".damaged");
        storage.files[file] = damagedText;
        restart();
        EXPECT_EQ(errorLines(), 1) << "found at the start";
        expectProgress();
        EXPECT_EQ(storage.read(file + ".damaged"), damagedText);
        // A second start finds nothing to report, which shows that the first one wrote the good
        // text back and did not just use it in memory.
        restart();
        expectProgress();
        EXPECT_EQ(errorLines(), 0);
    }

    // Members are destroyed from the last to the first. The storage and the error stream stand
    // before the store, since its destructor may still write to both.
    MemoryStorage storage;
    std::ostringstream errors;
    SaveCodec codec{config::passPhrase};
    std::unique_ptr<SaveStore> saves;
};

// A row of a test table: a place in a save file, as a JSON pointer, and the value expected there
// or put there. In the table of sizes the value is a count.
struct Field {
    const char* file;
    const char* path;
    json value;
};

TEST_F(SaveStoreTest, AFirstStartWritesEveryFileInItsShape)
{
    // The sizes are members of an object or entries of a list. Lists count from 0, so
    // `/generalinfo/99` is the last of 100 cars, and the 18 beside it is the number of fields in
    // that entry.
    const std::vector<Field> sizes{{kPlayer, "", 89},
                                   {kCars, "/generalinfo", 100},
                                   {kCars, "/generalinfo/99", 18},
                                   {kCatalogue, "/generalinfo/37", 14},
                                   {kCatalogue, "/upgradelook/37", 8},
                                   {kProgress, "", 12},
                                   {kProgress, "/champinfo/24", 63},
                                   {kLineUp, "", 12},
                                   {kLineUp, "/champinfo/24", 63},
                                   {kParts, "/turbo", 31},
                                   {kParts, "/exhaust", 30},
                                   {kFitted, "", 31},
                                   {kFitted, "/ecuActive/49", 50}};
    for (const auto& [file, path, size] : sizes)
        EXPECT_EQ(stored(file).at(json::json_pointer(path)).size(), size) << file << path;

    // Row 10 weighs 1640 in the player's cars but 1840 in the catalogue, so a mix-up of the two
    // tables would show.
    const std::vector<Field> values{{kPlayer, "/coinsimp/0/coinsnumber", 5000},
                                    {kCars, "/upgradelook/0/color1", 0.12},
                                    {kCars, "/generalinfo/10/weight", 1640},
                                    {kCars, "/generalinfo/99/hpower", 225},
                                    {kCatalogue, "/generalinfo/10/weight", 1840},
                                    {kCatalogue, "/upgradelook/0/rimBx", -104},
                                    {kProgress, "/champinfo/0/enemy2idHP", 51},
                                    {kProgress, "/champinfo/0/name", "Πρωτάθλημα 1"},
                                    {kLineUp, "/champinfo/0/enemy2idWG", 1532},
                                    {kLineUp, "/champ1enemyid", {3, 7, 9, 10, 1, 1, 1, 1, 1, 1}},
                                    {kParts, "/cubic/1/coinscost", 2128},
                                    {kParts, "/filter/2/coinscost", 2393},
                                    {kParts, "/exhaust/22/gainpower", 17.25},
                                    {kFitted, "/coinsimp", json::array()}};
    for (const auto& [file, path, value] : values)
        EXPECT_EQ(stored(file).at(json::json_pointer(path)), value) << file << path;
}

TEST_F(SaveStoreTest, ALaterStartKeepsProgressAndRenewsReferenceFiles)
{
    makeProgress();
    const json catalogue = stored(kCatalogue);
    storage.files[kCatalogue] = "junk";
    restart();
    expectProgress();
    // Compared as JSON, because the same content encodes to a different text each time.
    EXPECT_EQ(stored(kCatalogue), catalogue);
    // Ids and levels count from 1 and the lists from 0, so car 5 and level 3 are found at [4][2].
    // The level is still bought but no longer fitted, as level 7 replaced it.
    EXPECT_EQ(stored(kFitted)["nitroBuy"][4][2], 1);
    EXPECT_EQ(stored(kFitted)["nitroActive"][4][2], 0);
}

TEST_F(SaveStoreTest, AMissingFileComesBackFromItsSpareAndOnlyBothMissingStartAfresh)
{
    makeProgress();
    const std::string spare = storage.files["seconddata.json.spare"];
    struct Case {
        const char* name;
        std::optional<std::string> spare;
        std::int64_t coins;
        const char* setAside;
    };
    // A whole spare brings back the 777 coins. With no spare the game starts afresh with 100, and
    // with a damaged one it does the same but sets the damaged text aside.
    for (const auto& [name, spareText, expectedCoins, setAside] :
         {Case{"the spare is whole", spare, 777, nullptr},
          Case{"neither is left", std::nullopt, 100, nullptr},
          Case{"the spare is damaged", "junk", 100, "seconddata.json.spare.damaged"}}) {
        SCOPED_TRACE(name);
        // Both go, so that a row does not see what the start in the row before it wrote.
        storage.files.erase(kPlayer);
        storage.files.erase("seconddata.json.spare");
        if (spareText)
            storage.files["seconddata.json.spare"] = *spareText;
        restart();
        EXPECT_EQ(coins(), expectedCoins);
        EXPECT_EQ(stored(kPlayer), stored("seconddata.json.spare"));
        // Two missing files look like a first start and are no fault. A spare without its file is
        // reported once, whether it is whole or damaged.
        EXPECT_EQ(errorLines(), spareText ? 1 : 0);
        if (setAside) {
            EXPECT_EQ(storage.files[setAside], *spareText);
        }
        restart();
        EXPECT_EQ(errorLines(), 0);
    }
}

TEST_F(SaveStoreTest, WhatCannotBeKeptOfADamagedFileIsSaidToBeLost)
{
    saveCoins(777);
    storage.files[kPlayer] = "junk";
    storage.files["saves.journal"] = "junk";
    // Changes to the storage fail from here on, while reading still works. The spare can therefore
    // be loaded, but neither damaged text can be moved to a name of its own.
    storage.failing = true;
    restart();
    EXPECT_EQ(coins(), 777);
    EXPECT_THAT(errors.str(), testing::HasSubstr("seconddata.json is damaged (it does not decode): could not "
                                                 "keep it and went back to its spare copy\n"));
    EXPECT_THAT(errors.str(), testing::HasSubstr("saves.journal is damaged: could not keep it"));
    EXPECT_FALSE(storage.files.contains("seconddata.json.damaged"));
    EXPECT_FALSE(storage.files.contains("saves.journal.damaged"));
}

TEST_F(SaveStoreTest, OutcomesCountUnderTheRealSetting)
{
    PlayerRecord player;
    player.outcomes.of(RaceKind::Championship, {ControlMethod::GearsOnly, TractionControl::Off}).loses = 3;
    saves->saveRecord(player);
    // The key joins the kind of race, the outcome, the control method and the traction setting. A
    // count kept under any other combination would leave this one without its 3.
    EXPECT_EQ(stored(kPlayer)["champlosesGearsTCSoff"], 3);
}

TEST_F(SaveStoreTest, AFileThatDoesNotDecodeGivesWayToItsSpare)
{
    makeProgress();
    // Taken before the loop, so that the halved text below comes from a whole file.
    const std::string good = storage.files[kPlayer];
    // Written out again, a field nested this deep would exhaust the stack.
    std::string deeplyNested = stored(kPlayer).dump();
    // Position 1 is just behind the opening brace, so the nested lists become the first field of
    // an otherwise whole file.
    deeplyNested.insert(1, "\"notes\": " + std::string(100'000, '[') + std::string(100'000, ']') + ", ");
    // The texts fail at different stages: an empty, a junk and a halved text, one under another
    // phrase, one that decodes to unfinished JSON, two whose JSON is no object, and one that is
    // nested too deeply.
    for (const std::string& text : {std::string(), std::string("junk!"), good.substr(0, good.size() / 2),
                                    SaveCodec("another phrase").encode("{}"), codec.encode("{\"coins\":"),
                                    codec.encode("[]"), codec.encode("null"), codec.encode(deeplyNested)}) {
        SCOPED_TRACE(text);
        expectRecoveryFrom(kPlayer, text);
    }
}

TEST_F(SaveStoreTest, AFileWithAnUnusableFieldGivesWayToItsSpare)
{
    makeProgress();
    // One unusable field costs the whole file its place: the spare is taken instead of a start
    // value for that field. The rows cover wrong types, figures out of range, and lists or objects
    // that lack what is read from them.
    const std::vector<Field> damages{{kPlayer, "/coins", "many"},
                                     {kPlayer, "/coins", -1},
                                     {kPlayer, "/carcontrolmethod", 4},
                                     {kPlayer, "/languagechosen", 1.5},
                                     {kCars, "/globalinfo/0/chosencar", 99},
                                     {kCars, "/globalinfo/0", json::object()},
                                     {kCars, "/generalinfo/4/weight", 0},
                                     {kCars, "/generalinfo/4/weight", -5},
                                     {kCars, "/generalinfo/4/weight", 1e-300},
                                     {kCars, "/generalinfo/4/weight", 0.999},
                                     {kCars, "/generalinfo/4/hpower", nullptr},
                                     {kCars, "/generalinfo/4/hpower", 1e6},
                                     {kCars, "/generalinfo/4/topspeed", -206},
                                     {kCars, "/generalinfo/4/handling", 1e300},
                                     {kCars, "/upgradelook", json::array()},
                                     {kProgress, "/champgeneral/0/champnumber", 26},
                                     {kProgress, "/champinfo/3/currentrace", 0},
                                     {kProgress, "/champinfo/3/maxraces", 11},
                                     {kProgress, "/champinfo/3/champprizetxt", std::string(1001, '5')},
                                     {kFitted, "/turboBuy/4", 1},
                                     {kFitted, "/turboBuy/4/30", "1"}};
    for (const auto& [file, path, value] : damages) {
        SCOPED_TRACE(path);
        // The text is taken apart and encoded again with the right phrase, so that the one field
        // is its only damage. `at` throws for a path that does not exist, so a misspelt row fails
        // and does not add a new field.
        json document = stored(file);
        document.at(json::json_pointer(path)) = value;
        expectRecoveryFrom(file, codec.encode(document.dump()));
    }
}

TEST_F(SaveStoreTest, AFieldThatNothingReadsHoldsAnythingAndIsKeptAsItStands)
{
    makeProgress();
    // Championship 25 has eight races, a car list's figures may have fractions and its count of purchases
    // may be any number, and the car ids run to 38 and the levels to 31.
    const std::vector<Field> oddities{{kProgress, "/champinfo/24/enemy9id", 0},
                                      {kProgress, "/champinfo/3/enemy2id", 39},
                                      {kProgress, "/champinfo/3/enemy2idHP", "many"},
                                      {kCars, "/generalinfo/4/weight", 1240.5},
                                      {kCars, "/generalinfo/4/topspeed", 199.5},
                                      {kCars, "/generalinfo/4/handling", 999'999.5},
                                      {kCars, "/globalinfo/0/boughtcars", -1e300},
                                      {kCars, "/generalinfo/60/hpower", "x"},
                                      {kCars, "/generalinfo/4/torque", json::object()},
                                      {kPlayer, "/gdprchecks", 7},
                                      {kPlayer, "/coinsimp", 5},
                                      {kFitted, "/turboBuy/44/3", "x"},
                                      {kFitted, "/nitroActive/4/40", 2},
                                      {kProgress, "/champinfo/5/name", "\"\\" + std::string(100, '{')}};
    // Unlike the damages above, these are put in together and must pass one start without a
    // report.
    for (const auto& [file, path, value] : oddities) {
        json document = stored(file);
        document.at(json::json_pointer(path)) = value;
        storage.files[file] = codec.encode(document.dump());
    }
    json player = stored(kPlayer);
    player.erase("besttime3");
    storage.files[kPlayer] = codec.encode(player.dump());

    restart();
    EXPECT_EQ(errorLines(), 0);
    expectProgress();
    EXPECT_EQ(saves->loadRecord<CarList>().generalinfo[5].weight, 1240.5);
    // Each record is loaded and saved unchanged. That rewrites its file, and what the record does
    // not read has to come through the rewriting as it was.
    saves->saveRecord(saves->loadRecord<CarList>());
    saves->saveRecord(saves->loadRecord<PlayerRecord>());
    saves->saveRecord(saves->loadRecord<ChampionshipProgress>());
    saves->saveRecord(saves->loadRecord<FittedParts>());
    for (const auto& [file, path, value] : oddities)
        EXPECT_EQ(stored(file).at(json::json_pointer(path)), value) << path;
    EXPECT_EQ(stored(kPlayer)["besttime3"], 0) << "a field that is missing is written with its start value";
}

TEST_F(SaveStoreTest, ASwitchOfAnyOtherNumberIsOffAndNoDamage)
{
    json document = stored(kPlayer);
    // A control method of 4 makes the file damaged, but a switch takes 2 as off and the file stays
    // in use.
    document["soundsonoff"] = 2;
    storage.files[kPlayer] = codec.encode(document.dump());
    restart();
    EXPECT_EQ(saves->loadRecord<PlayerRecord>().soundsonoff, Switch::Off);
    EXPECT_EQ(errorLines(), 0);
}

TEST_F(SaveStoreTest, WithNoUsableSpareTheDefaultsServeAndEarlierDamageIsKept)
{
    saveCoins(777);
    storage.files[kPlayer] = "second";
    storage.files["seconddata.json.damaged"] = "first";
    storage.files["seconddata.json.spare"] = "junk";
    restart();
    EXPECT_EQ(coins(), 100);
    // The file and its spare are both unusable, yet the player's record is reported in a single
    // line.
    EXPECT_EQ(errorLines(), 1);
    EXPECT_EQ(storage.files["seconddata.json.damaged"], "first");
    // The name `.damaged` was taken, so the newer text goes to a numbered one and the older is not
    // overwritten.
    EXPECT_EQ(storage.files["seconddata.json.damaged2"], "second");
}

TEST_F(SaveStoreTest, AFailedWriteIsReportedAndTriedAgainAtTheNextSaveAndAtExit)
{
    storage.failing = true;
    saveCoins(200);
    EXPECT_EQ(errorLines(), 1);
    // The store answers with the new amount although the disk still holds the old one, so play
    // goes on while the write waits.
    EXPECT_EQ(coins(), 200);
    EXPECT_EQ(stored(kPlayer)["coins"], 100);

    storage.failing = false;
    // Saving a different record is enough: the waiting player file is written along with it.
    saves->saveRecord(FittedParts{});
    EXPECT_EQ(stored(kPlayer)["coins"], 200);

    storage.failing = true;
    saveCoins(300);
    storage.failing = false;
    // No save follows this time, so the last attempt is the one that the store makes as it is
    // destroyed.
    saves = nullptr;
    EXPECT_EQ(stored(kPlayer)["coins"], 300);
    EXPECT_EQ(stored("seconddata.json.spare")["coins"], 300);
}

/// A file padded, in a field that nothing reads, as far as a start still takes it. Gives the size of the
/// file once `widen` has set what play changes in its record as wide as that can be, and it is saved.
template <class Record>
std::size_t SaveStoreTest::grownFromTheLoadLimit(const std::function<void(Record&)>& widen)
{
    const std::string file(Record::kFile.name);
    json document = stored(file.c_str());
    // Tells whether a file with this much padding passes a start and a load without a report.
    // `errorLines` also clears the stream, so one probe does not count the reports of another.
    const auto takes = [&](std::size_t padding) {
        document["notes"] = std::string(padding, 'x');
        storage.files[file] = codec.encode(document.dump());
        restart();
        saves->loadRecord<Record>();
        return errorLines() == 0;
    };
    // Halves the gap between a padding that is taken and one that is refused. It starts from none
    // at all and from as many letters as the whole file may have, which cannot fit once the other
    // fields are added, and ends when the two are neighbours.
    std::size_t taken = 0;
    for (std::size_t refused = SaveStore::kLargestFile; refused - taken > 1;) {
        const std::size_t middle = (taken + refused) / 2;
        (takes(middle) ? taken : refused) = middle;
    }
    // The last probe may have been a refused one. Probing the taken size again also leaves that
    // very file in place for the steps below.
    EXPECT_TRUE(takes(taken));

    auto grown = saves->loadRecord<Record>();
    widen(grown);
    saves->saveRecord(grown);
    // The point of the limit: whatever a start accepts must still fit when its figures have grown,
    // or a player could no longer save.
    EXPECT_FALSE(saves->isBehind());
    EXPECT_EQ(errorLines(), 0);
    restart();
    // Wrapped in EXPECT_TRUE, so that a failure does not print two files of this size.
    EXPECT_TRUE(json::parse(saves->loadJson(file)) == stored(file.c_str()));
    EXPECT_EQ(errorLines(), 0) << "read back as it was saved";
    return storage.files[file].size();
}

TEST_F(SaveStoreTest, AFileIsTakenOnlyWithRoomForEveryFigureAtItsWidestAndThenEverySaveOfItFits)
{
    const std::size_t player = grownFromTheLoadLimit<PlayerRecord>([](PlayerRecord& widest) {
        widest.coins = Coins::kCeiling;
        widest.reputationrace = widest.reputationchamp = widest.reputationstory = INT_MAX;
        for (const RaceKind kind : {RaceKind::Street, RaceKind::Story, RaceKind::Championship}) {
            for (const ControlMethod method :
                 {ControlMethod::GearsOnly, ControlMethod::GasOnly, ControlMethod::GearsAndGas}) {
                for (const TractionControl traction : {TractionControl::On, TractionControl::Off})
                    widest.outcomes.of(kind, {method, traction}) = {INT_MAX, INT_MAX};
            }
        }
    });
    // Every field of this record can reach its widest, so the room allowed is all used.
    EXPECT_GT(player, SaveStore::kLargestFile - 24);

    grownFromTheLoadLimit<CarList>([](CarList& widest) {
        // Just below the 1e6 that counts as damage, with as many decimals as a double can hold.
        constexpr double kWidestFigure = 999'999.1234567891;
        // Writes as -2.2250738585072014e-308, which is 24 characters with its sign, its 17 digits
        // and a three-digit exponent.
        constexpr double kWidestReal = -std::numeric_limits<double>::min();
        for (int id = 1; id <= kCarCount; ++id) {
            Car& car = widest.generalinfo[id];
            car.hpower = car.topspeed = car.weight = car.handling = kWidestFigure;
            for (const PartKindInfo& info : kPartKinds)
                car.previous[info.kind] = kWidestReal;
            CarLook& look = widest.upgradelook[id];
            look.color1 = look.color2 = look.color3 = kWidestReal;
        }
        widest.boughtcars = kWidestReal;
    });
    grownFromTheLoadLimit<ChampionshipProgress>([](ChampionshipProgress& widest) {
        std::string label;
        // The longest text is counted in letters and not in bytes, so its widest form is made of
        // letters that take four bytes each in UTF-8.
        for (std::size_t letter = 0; letter < RecordFields::kLongestText; ++letter)
            label += "\xf0\x9f\x8f\x81"; // four bytes
        widest.currentchampname = label;
        for (int number = 1; number <= kChampionshipCount; ++number)
            widest.champinfo[number].champprize = Coins::kCeiling;
    });
}

TEST_F(SaveStoreTest, ARetryNeverBringsBackAnOlderSave)
{
    storage.failing = true;
    saveCoins(200);
    storage.failing = false;
    // This save succeeds and has to replace the 200 still waiting for a retry. If both were kept,
    // the retry could write 200 over 300 when the restart ends the store.
    saveCoins(300);
    restart();
    EXPECT_EQ(coins(), 300);
}

TEST_F(SaveStoreTest, JsonFromToolsIsJudgedByTheNextLoad)
{
    json player = json::parse(saves->loadJson(kPlayer));
    // More than 32 bits can hold, so an amount cut to that size on the way through the record
    // would show.
    player["coins"] = 5'000'000'000;
    player["extra7"] = 7;
    saves->saveJson(kPlayer, player.dump());
    saves->saveRecord(saves->loadRecord<PlayerRecord>());
    EXPECT_EQ(stored(kPlayer), player);

    // Unfinished JSON, a text over the size limit and a name that is no save file are refused at
    // once, and the stored file stays as it was.
    EXPECT_THROW(saves->saveJson(kPlayer, "{"), std::invalid_argument);
    EXPECT_THROW(saves->saveJson(kPlayer, json{{"notes", std::string(SaveStore::kLargestFile, 'x')}}.dump()),
                 std::invalid_argument);
    EXPECT_THROW(saves->saveJson("../other.json", "{}"), std::invalid_argument);
    EXPECT_EQ(stored(kPlayer), player);

    // This is whole JSON, so the call accepts it. The load that follows finds it unusable, reports
    // it and goes back to the earlier amount.
    saves->saveJson(kPlayer, "{}");
    EXPECT_EQ(coins(), 5'000'000'000);
    EXPECT_EQ(errorLines(), 1);

    for (const char* file : {kCatalogue, kLineUp, kParts}) {
        saves->saveJson(file, saves->loadJson(file));
        EXPECT_EQ(json::parse(saves->loadJson(file)), stored(file));
    }
    EXPECT_EQ(errorLines(), 0);
}

TEST_F(SaveStoreTest, AGameEndedBeforeThePrizeHasTheLastRaceDue)
{
    auto progress = saves->loadRecord<ChampionshipProgress>();
    // One past the end: this championship has four races, and the number moves on to 5 when the
    // last is over but the prize not yet given. `raceDue` then answers 4 and not a fifth race.
    progress.current().currentrace = 5;
    saves->saveRecord(progress);
    restart();
    const Championship championship = saves->loadRecord<ChampionshipProgress>().current();
    EXPECT_EQ(championship.raceDue(), 4);
    EXPECT_TRUE(championship.isLastRace());
}

/// One action's changes to three files.
void buyAndFitTurbo(SaveStore& saves)
{
    // The changes count as one unit, so a player can neither pay for a part that is missing nor
    // own one that was not paid for.
    saves.asOneSave([&saves] {
        saves.changeRecord<FittedParts>([](FittedParts& parts) { parts.buy(PartKind::Turbo, 1, 2); });
        saves.changeRecord<PlayerRecord>([](PlayerRecord& player) { player.coins = 777; });
        saves.changeRecord<CarList>([](CarList& cars) { cars.driven().fit(PartKind::Turbo, 10); });
    });
}

/// The player's four files, as the next start finds them. That start must find nothing amiss.
std::vector<json> progressOn(engine::Storage& disk)
{
    // Starting a store changes the disk: it finishes a journal left there and renews the reference
    // files. A test that still needs the disk as it was must pass a copy. The stream is its own,
    // so reports from before do not count.
    std::ostringstream errors;
    SaveStore saves(disk, errors);
    saves.ensureSaveFiles();
    std::vector<json> files;
    // The order sets the indices used by the tests: 0 the player, 1 the cars, 2 the progress and 3
    // the fitted parts.
    for (const char* file : {kPlayer, kCars, kProgress, kFitted})
        files.push_back(json::parse(saves.loadJson(file)));
    EXPECT_EQ(errors.str(), "");
    return files;
}

class SavingAsOne : public SaveStoreTest {
protected:
    SavingAsOne()
    {
        // The base class has already started a store. It is closed first, so that the copies below
        // are taken from a disk that nobody is writing to.
        saves = nullptr;
        before = storage;
        untouched = progressOn(before);
        MemoryStorage done = storage;
        // Gives this copy the same start that `before` had, so that the two differ by the action
        // alone.
        progressOn(done);
        {
            // The inner block ends the store, with any last write, before the result is read.
            SaveStore finished(done, errors);
            buyAndFitTurbo(finished);
        }
        changed = progressOn(done);
    }

    MemoryStorage before;
    std::vector<json> untouched;
    std::vector<json> changed;
};

TEST_F(SavingAsOne, AKillAtAnyPointLeavesAllTheChangesOrNone)
{
    int killsWithChanges = 0;
    // Each round allows the disk one change more than the round before, so the kill moves forward
    // through the start, the journal, the files and the clearing up.
    for (int kill = 0;; ++kill) {
        SCOPED_TRACE(kill);
        MemoryStorage disk = before;
        BrittleStorage brittle(disk);
        brittle.changesLeft = kill;
        {
            SaveStore doomed(brittle, errors);
            doomed.ensureSaveFiles();
            buyAndFitTurbo(doomed);
        }
        const std::vector<json> found = progressOn(disk);
        // Both vectors hold all four files, so a mixture, such as coins spent without the part,
        // matches neither.
        EXPECT_THAT(found, testing::AnyOf(untouched, changed));
        killsWithChanges += found == changed ? 1 : 0;
        // The run made fewer changes than it was allowed, so no kill fell within it and the
        // earlier points have all been tried.
        if (brittle.changes < kill)
            break;
    }
    EXPECT_GT(killsWithChanges, 1); // the journal finished some units that the kill had cut short
}

TEST_F(SavingAsOne, AFullDiskKeepsTheFilesAsTheyWereSaysSoOnceAndTriesTheWholeUnitAgain)
{
    engine::Scheduler scheduler;
    const engine::Scope scope(scheduler);
    // Each round leaves room for one write more, until the whole unit fits and the store is no
    // longer behind.
    for (int room = 0;; ++room) {
        SCOPED_TRACE(room);
        MemoryStorage disk = before;
        BrittleStorage brittle(disk);
        int warnings = 0;
        saves = std::make_unique<SaveStore>(brittle, errors);
        saves->ensureSaveFiles();
        saves->unsaved().connect(scope, [&warnings] { ++warnings; });
        // Copied after the start and before the disk fills up, so that a difference can only come
        // from the unit.
        const MemoryStorage started = disk;

        brittle.room = room;
        buyAndFitTurbo(*saves);
        if (!saves->isBehind())
            break;
        EXPECT_EQ(saves->loadRecord<PlayerRecord>().coins, 777);
        // A further change while the store is behind joins the waiting ones and raises no second
        // warning.
        saves->changeRecord<PlayerRecord>([](PlayerRecord& player) { player.reputationrace = 3; });
        EXPECT_EQ(warnings, 1);
        // Until the journal is written, nothing is; after it, the next start finishes the unit.
        if (room == 0) {
            EXPECT_EQ(disk.files, started.files);
        }
        // A copy, because the start within `progressOn` would finish the journal and so do the
        // work that the store is still to do below.
        MemoryStorage killed = disk;
        EXPECT_EQ(progressOn(killed), room == 0 ? untouched : changed);

        brittle.room.reset();
        // With room again, the store writes the waiting unit as it goes, together with the
        // reputation that was added later.
        saves = nullptr;
        EXPECT_EQ(progressOn(disk)[0]["reputationrace"], 3);
        EXPECT_EQ(progressOn(disk)[2], changed[2]);
        EXPECT_EQ(progressOn(disk)[3], changed[3]);
    }
}

TEST_F(SavingAsOne, AtExitOnAFullDiskTellsWhetherTheNextStartWritesTheLatestChanges)
{
    // With room for no write, nothing of the unit is kept; with room for one, the journal keeps it all.
    for (const int room : {0, 1}) {
        SCOPED_TRACE(room);
        MemoryStorage disk = before;
        BrittleStorage brittle(disk);
        saves = std::make_unique<SaveStore>(brittle, errors);
        saves->ensureSaveFiles();
        brittle.room = room;
        buyAndFitTurbo(*saves);
        // Drops the report of the failed save, so that the text checked below is what the store
        // says as it is destroyed.
        errors.str("");
        saves = nullptr;
        EXPECT_THAT(errors.str(),
                    testing::StartsWith(room == 0 ? "The latest changes are lost"
                                                  : "The latest changes will be saved at the next start"));
        EXPECT_EQ(progressOn(disk), room == 0 ? untouched : changed);
    }
}

TEST_F(SavingAsOne, AStartOnAFullDiskThatCannotFinishTheJournalSaysThatTheNextStartWill)
{
    MemoryStorage disk = before;
    BrittleStorage brittle(disk);
    {
        SaveStore left(brittle, errors);
        left.ensureSaveFiles();
        brittle.room = 1; // for the journal alone
        buyAndFitTurbo(left);
    }
    ASSERT_TRUE(disk.files.contains("saves.journal"));
    {
        // Rewrites the reference files, which waits with the unit and must go into the journal anew.
        SaveStore full(brittle, errors);
        full.ensureSaveFiles();
        // Cleared just before the closing brace, so that only the last words of `full` are left to
        // check.
        errors.str("");
    }
    // The reference files, which every start writes anew, lose nothing.
    EXPECT_THAT(errors.str(), testing::StartsWith("The latest changes will be saved at the next start, from "
                                                  "saves.journal; still could not write "));
    // Read from the disk itself, without the full storage around it, as a next start with room
    // would.
    EXPECT_EQ(progressOn(disk), changed);
}

TEST_F(SavingAsOne, AJournalThatCannotBeRemovedIsLeftWholeForTheNextStart)
{
    /// Where the journal, once its unit is written, will not go.
    struct StuckJournal : MemoryStorage {
        std::error_code remove(std::string_view name) override
        {
            if (name == "saves.journal")
                return std::make_error_code(std::errc::device_or_resource_busy);
            return MemoryStorage::remove(name);
        }
    };
    StuckJournal disk;
    // Only the files are copied, so the disk keeps its own way of refusing to remove the journal.
    disk.files = before.files;
    {
        SaveStore stuck(disk, errors);
        stuck.ensureSaveFiles();
        buyAndFitTurbo(stuck);
        stuck.saveRecord(stuck.loadRecord<FittedParts>()); // which tries to remove it again
    }
    // An ordinary storage with the same files, where the left-over journal can be worked through
    // and removed. Writing its unit again must give the same files, so it may not hold anything
    // older than they do.
    MemoryStorage next;
    next.files = disk.files;
    EXPECT_EQ(progressOn(next), changed);
}

TEST_F(SaveStoreTest, AJournalThatCouldNotHaveComeFromTheGameIsSetAsideUnused)
{
    saveCoins(5);
    // A whole, valid file with 5 coins. Should part of a refused journal be written, the coins
    // would show it.
    const std::string poorer = storage.files[kPlayer];
    saveCoins(777);
    // Builds one entry as a journal holds it: the names on a line, the text's length on the next,
    // then the text. For `seconddata.json` and `abc` that is "seconddata.json\n3\nabc\n".
    const auto entry = [](const std::string& names, const std::string& text) {
        return names + "\n" + std::to_string(text.size()) + "\n" + text + "\n";
    };
    const std::string player = storage.files[kPlayer];
    std::string misspelt = player;
    // Swaps one letter for another that is also allowed, so the text keeps its length and its
    // alphabet and is wrong only in what it decodes to.
    misspelt[misspelt.size() / 2] = misspelt[misspelt.size() / 2] == 'A' ? 'B' : 'A';
    const std::string tooLarge(SaveStore::kLargestFile + 1, 'x');
    const std::string both = "seconddata.json seconddata.json.spare";
    // The first rows break the form: a name outside the save files, a wrong length, a text over
    // the limit, or a name given twice. A sound entry often stands beside the bad one, to show
    // that it is not written either. The name with a zero byte is given its length of 20, or it
    // would end at that byte.
    const std::vector<std::string> journals{
        "../escape\n3\nabc\n",
        "seconddata.json\n3000\nabc\n",
        "junk",
        entry("seconddata.json seconddata.json.spare", tooLarge) + entry(kProgress, storage.files[kProgress]),
        entry("seconddata.json.x", tooLarge),
        entry("seconddata.jsonEVIL", player) + entry(kProgress, storage.files[kProgress]),
        entry(std::string("seconddata.json\0junk", 20), player) + entry(kProgress, storage.files[kProgress]),
        entry("seconddata.json.damaged", player) + entry(kProgress, storage.files[kProgress]),
        entry("seconddata.json seconddata.json", player) + entry(kProgress, storage.files[kProgress]),
        entry(kPlayer, player) + entry(kProgress, storage.files[kProgress]) + entry(kPlayer, player),
        // Texts that no load would take, which would replace a file and its spare alike.
        entry(both, "no save file at all"),
        entry(both, ""),
        entry(both, misspelt),
        entry(both, storage.files[kProgress]),
        entry("seconddata.json.spare", storage.files[kProgress]),
        // A text that a load would take beside one that it would not: neither is written.
        entry(both, poorer) + entry("champions1.json champions1.json.spare", "no save file at all"),
    };
    // Takes the raw texts and not the JSON. Encoding the same content again gives a different
    // text, so even a harmless rewrite would show.
    const auto progress = [this] {
        std::vector<std::string> texts;
        for (const char* file : {kPlayer, kCars, kProgress, kFitted})
            texts.insert(texts.end(), {storage.files[file], storage.files[file + std::string(".spare")]});
        return texts;
    };
    const std::vector<std::string> before = progress();
    for (std::size_t row = 0; row < journals.size(); ++row) {
        SCOPED_TRACE(row);
        storage.files["saves.journal"] = journals[row];
        restart();
        EXPECT_EQ(coins(), 777);
        EXPECT_EQ(errorLines(), 1);
        EXPECT_FALSE(storage.files.contains("saves.journal"));
        EXPECT_TRUE(storage.files["saves.journal.damaged"] == journals[row]);
        // Frees the name, so that the next row's journal is set aside under it too.
        storage.files.erase("saves.journal.damaged");
        EXPECT_TRUE(progress() == before) << "the files are left as they were";
    }
}

TEST_F(SaveStoreTest, AJournalOfEveryFileAtTheLargestIsReadAndFinished)
{
    // One text under each name that a journal may hold, each as large as a file may be, which wait on a full
    // disk and are then written as one.
    std::vector<std::string> names;
    for (const char* file : {kCars, kCatalogue, kPlayer, kProgress, kLineUp, kParts, kFitted})
        names.emplace_back(file);
    for (const char* file : {kCars, kPlayer, kProgress, kFitted})
        names.push_back(std::string(file) + ".spare");
    // Seven files and four spares make eleven names. A file added to the store has to be counted
    // in its limit and listed here.
    ASSERT_EQ(names.size(), SaveStore::kJournalTexts);
    MemoryStorage disk;
    {
        BrittleStorage brittle(disk);
        // Used without a save store, since texts of one repeated letter would not pass as saves.
        engine::RetryingStorage files(
            brittle, errors,
            engine::RetryingStorage::Journal{"saves.journal", names, SaveStore::kLargestFile});
        brittle.room = 0;
        // The texts are made of a, b, c and so on to k, so one written under the wrong name would
        // be noticed.
        for (std::size_t name = 0; name < names.size(); ++name)
            files.write(names[name], std::string(SaveStore::kLargestFile, static_cast<char>('a' + name)));
        brittle.room.reset();
        brittle.changesLeft = 1; // the journal alone, and then a kill
    }
    ASSERT_TRUE(disk.files.contains("saves.journal"));
    // A journal larger than a storage reads would be set aside at the next start, and its whole
    // unit lost.
    EXPECT_LE(disk.files["saves.journal"].size(), engine::Storage::kLargestText);
    errors.str("");
    engine::RetryingStorage next(
        disk, errors, engine::RetryingStorage::Journal{"saves.journal", names, SaveStore::kLargestFile});
    // Writes the journal's texts to their names, as a start does before it reads the files.
    next.rollForward();
    EXPECT_EQ(errors.str(), "");
    for (std::size_t name = 0; name < names.size(); ++name)
        EXPECT_EQ(disk.files[names[name]],
                  std::string(SaveStore::kLargestFile, static_cast<char>('a' + name)));
}

TEST_F(SaveStoreTest, AJournalTooLargeToReadIsSetAsideUnread)
{
    saveCoins(777);
    // The length line is right, as 4 << 20 is 4194304, so the entry is not refused for a wrong
    // count.
    const std::string journal = "seconddata.json\n4194304\n" + std::string(4 << 20, 'x') + "\n";
    storage.files["saves.journal"] = journal;
    restart();
    EXPECT_EQ(coins(), 777);
    EXPECT_EQ(errorLines(), 1);
    EXPECT_FALSE(storage.files.contains("saves.journal"));
    // The journal is kept whole, although it was too large to be read.
    EXPECT_TRUE(storage.files["saves.journal.damaged"] == journal);
}

} // namespace
} // namespace game
