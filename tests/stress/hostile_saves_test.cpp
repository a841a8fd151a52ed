/*
 * Gives the game save files that play would not leave, then plays on to see that it copes and
 * keeps the player's progress. Some tests overwrite single figures through the game's load and
 * save commands and tour the shops and races. Others replace the game service's profile, or lay
 * whole files and journals over what the game wrote. These go straight to the data directory, so
 * restart() must follow before the game reads them. The builders of such files get a Records
 * function, which decodes what is on the disk at that moment.
 */
#include "config.h"
#include "data/cardata.h"
#include "data/champdata.h"
#include "data/save_codec.h"
#include "playtest/commands.h"
#include "playtest/racer.h"
#include "stress/stress_journey.h"
#include "support/memory_storage.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>

#include <unistd.h>

namespace game {
namespace {

using nlohmann::json;

constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr double kHuge = std::numeric_limits<double>::max();
// The smallest positive normal double, not the most negative one, for which the rows below use
// -kHuge.
constexpr double kTiny = std::numeric_limits<double>::min();
/// The largest figure that a car may show.
constexpr double kLargestFigure = 999'999;

// These names must stay objects at namespace scope: remade() takes one by reference as a template
// argument, and that needs static storage.
constexpr std::string_view kCars = "settings1.json";
constexpr std::string_view kModels = "settingsstable1.json";
constexpr std::string_view kPlayer = "seconddata.json";
constexpr std::string_view kProgress = "champions1.json";
constexpr std::string_view kLineUp = "championsstable1.json";
constexpr std::string_view kParts = "improvements1.json";
constexpr std::string_view kFitted = "improvementsoncar1.json";

/// Sets every number in a file whose path holds `part`.
struct Edit {
    std::string_view file;
    // Matched anywhere in the path, so the name of a parent reaches every number below it. The
    // leading slash in "/coins" ties the match to the start of a key, so that a longer key merely
    // ending in "coins" is left alone.
    std::string_view part;
    // Goes into the record as a double even where the field is a whole number, so 7 is saved as
    // 7.0.
    double value;
};

struct Save {
    std::string name;
    std::vector<Edit> edits;
};

// PrintToStringParamName() builds the test's name from this output, so each name must be unique in
// its suite and hold only letters, digits and underscores. The function has to be in the namespace
// of Save for GoogleTest to find it.
void PrintTo(const Save& save, std::ostream* out)
{
    *out << save.name;
}

// Walks the record depth first and puts a slash before each key or array index, which gives paths
// such as /champinfo/0/champprizetxt. The part "champprize" matches that path too, but the value
// is a text, and only numbers are replaced. Booleans are not numbers here either.
void setAll(json& place, const std::string& path, const Edit& edit)
{
    if (place.is_structured()) {
        for (const auto& [key, inner] : place.items())
            setAll(inner, (path + "/").append(key), edit);
    } else if (place.is_number() && path.find(edit.part) != std::string::npos) {
        place = edit.value;
    }
}

class HostileSaves : public StressJourney {
protected:
    void apply(const Edit& edit)
    {
        const std::string file(edit.file);
        json record = json::parse(runCommand(game(), "load " + file));
        const json before = record;
        setAll(record, "", edit);
        // An edit that matches no field, or that sets the value already there, would test nothing,
        // so it fails. ASSERT leaves only this function: the file is not saved, but the calling
        // test runs on.
        ASSERT_NE(record, before) << edit.part;
        runCommand(game(), "save " + file + " " + record.dump());
    }

    void visit(std::string_view scene)
    {
        open(scene);
        // One second of frames, so that the scene also has to run on the edited figures and not
        // just open.
        game().step(engine::kFramesPerSecond);
    }

    void goShopping()
    {
        visit(scene::kDealer);
        press("rightbutton");
        press("buythecar");
        visit(scene::kWorkshop);
        for (const char* id : {"improveturbo", "1"})
            press(id);
        // The edited figures decide whether the part can be bought at all, so a missing button is
        // no failure here.
        if (game().find("buypart"))
            press("buypart");
        draw();
        visit(scene::kPainter);
        visit(scene::kGarage);
    }

    // Drives one race to its end and returns to the menu. The control method, the kind of race and
    // the rival's strength are all set before the scene opens. Return is then pressed six times,
    // enough to go from first to seventh gear, the highest number that a row sets; in a car with
    // fewer gears the remaining presses are surplus.
    void race(RaceKind kind, ControlMethod method)
    {
        change<PlayerRecord>([method](PlayerRecord& player) { player.driving.carcontrolmethod = method; });
        state().setup.racekind = kind;
        state().series.enemystronger = 1; // as after a win
        visit(scene::kRace);
        press("shifterarea");
        stepUntil([this] { return state().race.racestarted; });
        // Into top gear from a standstill: the slowest way to the finish.
        for (int gear = 1; gear < 7; ++gear)
            for (const bool down : {true, false})
                game().key("Return", down);
        game().key("N", true);
        game().key("N", false);
        // Singles out one of the six races of a tour, to be drawn a second after the gear changes.
        if (kind == RaceKind::Street && method == ControlMethod::GearsOnly) {
            game().step(engine::kFramesPerSecond);
            draw();
        }
        driveToTheFinish();
        goHome();
    }

    // Shops first, so that the races start from saves that purchases have already rewritten. Two
    // kinds of race with three control methods each make six races.
    void tour()
    {
        goShopping();
        visit(scene::kChampionships);
        visit(scene::kLadder);
        for (const RaceKind kind : {RaceKind::Street, RaceKind::Championship}) {
            for (const auto method :
                 {ControlMethod::GasOnly, ControlMethod::GearsOnly, ControlMethod::GearsAndGas})
                race(kind, method);
        }
    }
};

class HostileSave : public HostileSaves, public testing::WithParamInterface<Save> {};

TEST_P(HostileSave, IsPlayedWithoutMishap)
{
    open(scene::kMenu);
    // Done for every row, so that a lack of coins is not what keeps the shops from selling. The
    // row's own edits come later and would win if they touched the same field.
    apply({kPlayer, "/coins", Coins::kCeiling});
    for (const Edit& edit : GetParam().edits)
        apply(edit);
    tour();
    expectReadableSaves();
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Stress, HostileSave, testing::Values(
    Save{"CountersAtTheirLimit", {{kPlayer, "reputation", kIntMax}, {kPlayer, "TCS", kIntMax},
                                  {kCars, "boughtcars", kIntMax}, {kCars, "topspeed", kLargestFigure},
                                  {kCars, "handling", kLargestFigure}, {kProgress, "currentrace", kIntMax},
                                  {kProgress, "champprize", kHuge}, {kCars, "hpower", 900}}},
    Save{"BoundlessPower", {{kCars, "hpower", kLargestFigure}, {kCars, "weight", 1}, {kCars, "color", kHuge}}},
    Save{"NoPower", {{kCars, "hpower", kTiny}, {kCars, "weight", kLargestFigure}, {kCars, "color", -kHuge}}},
    Save{"PartsThatGaveMoreThanTheCarHas", {{kCars, "previous", 5000}}},
    Save{"PartsThatTookPowerAway", {{kCars, "previous", -kHuge}}},
    Save{"EveryPartAtOnce", {{kFitted, "Buy", 1}, {kFitted, "Active", 1}, {kCars, "iz", 1}}},
    Save{"NoCarOwned", {{kCars, "iz", 0}, {kCars, "chosencar", kCarCount}}},
    Save{"TenRacesInTheLastChampionship", {{kProgress, "maxraces", 10}, {kProgress, "currentrace", 9},
                                           {kProgress, "champnumber", 25}, {kProgress, "champtotal", 1},
                                           {kCars, "hpower", 2000}}},
    Save{"SevenGears", {{kModels, "speeds", 7}}},
    Save{"OneGear", {{kModels, "speeds", 1}}},
    Save{"ColumnsThatNothingReadsAndFiguresWithAFraction",
         {{kProgress, "enemy9id", 0}, {kPlayer, "gdprchecks", 7}, {kCars, "weight", 1240.5},
          {kCars, "topspeed", 180.25}}},
    Save{"BoundlessRivals", {{kLineUp, "idHP", kIntMax}, {kLineUp, "idWG", 1},
                             {kModels, "originalhpower", kIntMax}}}),
    testing::PrintToStringParamName());
// clang-format on

TEST_F(HostileSaves, NoProfileKeepsTheGameServiceFromWorking)
{
    // The cloud save is a text inside the profile's JSON, so its contents may be broken while the
    // profile around it parses. The best score is negative, which the check of the shown texts
    // below looks for.
    const auto withCloudSave = [](const std::string& contents) {
        return json{{"unlocked", {"", "unheard of"}},
                    {"bestScores", {{config::leaderboardId, -kIntMax}}},
                    {"snapshots", {{"userGameDATA01", {{"contents", contents}, {"description", ""}}}}}}
            .dump();
    };
    // A profile with nothing else in it, so that the score alone decides how it is taken.
    const auto withBestScore = [](const json& score) {
        return json{{"unlocked", json::array()},
                    {"bestScores", {{config::leaderboardId, score}}},
                    {"snapshots", json::object()}}
            .dump();
    };
    // Valid JSON, but 200,000 levels deep: code that calls itself once per level could run out of
    // stack. It is tried as the whole profile and again as a field within a cloud save.
    const std::string deeplyNested = std::string(200'000, '[') + std::string(200'000, ']');
    const std::vector<std::string> profiles{
        "",
        "\xff\xfe{",
        "null",
        deeplyNested,
        R"({"unlocked": 1, "bestScores": [], "snapshots": 0})",
        R"({"unlocked": [], "bestScores": {"a": 1e300}, "snapshots": {}})",
        withBestScore(1e300),
        withBestScore(-1e300),
        withBestScore(3'000'000'000U),
        withBestScore(2.5),
        withCloudSave(R"({"jreputationrace": 1e300, "jreputationchamp": "-7", "jreputationstory": {}})"),
        withCloudSave("[1, 2]"),
        withCloudSave(R"({"jreputationrace": )" + deeplyNested + "}"),
    };
    for (const std::string& profile : profiles) {
        // Cut to 100 letters because the nested profile has 400,000.
        SCOPED_TRACE(profile.substr(0, 100));
        // The temporary stream is closed at the end of this statement, so the text is complete on
        // the disk before restart().
        std::ofstream(options.dataDir / "gameservice.profile") << profile;
        restart();
        open(scene::kMenu);
        // Each pair holds the button to press and the overlay that it should bring up.
        for (const auto& [id, overlay] :
             {std::pair{"achievements", "achievements"}, {"rate", "leaderboard"}}) {
            press(id);
            // The init-capture makes an ordinary variable of the structured binding, which not
            // every compiler lets a lambda capture directly.
            stepUntil([&, name = overlay] { return game().overlay() == name; });
            for (const std::string& text : texts())
                EXPECT_FALSE(text.starts_with('-')) << "no score that play could make";
            goHome();
        }
        // Drops what this profile made the game report, so that it does not run into the next
        // round.
        errors.str("");
        expectReadableSaves();
    }
}

/// The record that the game wrote in a file.
using Records = std::function<json(std::string_view file)>;

std::string paddedBy(json player, std::size_t letters);
std::size_t longestPadding(const json& player);

/// A file made in the game's own form by someone who has the pass phrase, and laid over what the game
/// wrote.
struct HostileFile {
    std::string name;
    std::string_view file;
    // A plain function pointer, so a lambda in the table below must capture nothing; all that it
    // needs comes through `written`.
    std::string (*make)(const Records& written);
    // Whether the game should refuse the file, which means one line of error and an unchanged copy
    // under the name with ".damaged" added. Otherwise it should take the file without a word.
    bool setAside;
};

void PrintTo(const HostileFile& hostile, std::ostream* out)
{
    *out << hostile.name;
}

// Compact JSON in the game's encoding, the form in which the game itself writes a record.
std::string encoded(const json& record)
{
    return SaveCodec(config::passPhrase).encode(record.dump());
}

// An empty object takes three letters with its comma, about 3 MB in all, but each becomes a json
// value with its own allocation when parsed. The text is thus far smaller than the memory that it
// asks for.
std::string withAMillionEmptyObjects(const Records& written)
{
    json player = written(kPlayer);
    player["notes"] = std::vector<json>(1'000'000, json::object());
    return encoded(player);
}

std::string withALongPrizeText(const Records& written)
{
    json progress = written(kProgress);
    progress["champinfo"][0]["champprizetxt"] = std::string(300'000, '5');
    return encoded(progress);
}

/// Fills a field that nothing reads until the file is `size` bytes long, give or take a cipher block.
std::string paddedTo(json record, std::size_t size)
{
    // The empty field is added first so that the dump below already counts its key and quotes.
    record["notes"] = "";
    // Four Base64 letters carry three bytes. For a size of 1000 the record must therefore dump to
    // 750 - 32 = 718 bytes.
    const std::size_t plain = size / 4 * 3 - 32; // without the vector and the cipher's padding
    // An x takes one byte in JSON, so the count is exact. The record must be shorter than `plain`
    // beforehand, or the unsigned subtraction wraps round and the string constructor throws.
    record["notes"] = std::string(plain - record.dump().size(), 'x');
    return encoded(record);
}

/// Readable, but not once a save has written back the fields that it lacks.
std::string lackingWhatASaveWritesBack(const Records& written)
{
    json player = written(kPlayer);
    // erase() returns the field after the one removed, so the loop moves on only when it keeps a
    // field; a further step after erase() would skip one.
    for (auto field = player.begin(); field != player.end();) {
        const bool unread = field.key().starts_with("besttime") || field.key().starts_with("extra");
        field = unread ? player.erase(field) : std::next(field);
    }
    std::string text = paddedTo(player, SaveStore::kLargestFile - 20);
    // The result must lie from 20 to 49 bytes under the limit: small enough to be read, yet too
    // close to it for the erased fields to fit in again.
    EXPECT_LE(text.size(), SaveStore::kLargestFile - 20);
    EXPECT_GT(text.size(), SaveStore::kLargestFile - 50);
    return text;
}

/// A player file whose field that nothing reads holds this many letters.
std::string paddedBy(json player, std::size_t letters)
{
    player["notes"] = std::string(letters, 'x');
    return encoded(player);
}

/// The most letters that a player file may hold in a field that nothing reads and still be taken: with every
/// figure at the widest that play makes it, it is then as large as a file may be.
std::size_t longestPadding(const json& player)
{
    // Tries a padding on a SaveStore of its own, in memory, so that the search leaves the game's
    // files alone. A load that reports nothing counts as taken.
    const auto taken = [&player](std::size_t letters) {
        MemoryStorage disk;
        disk.files[std::string(kPlayer)] = paddedBy(player, letters);
        std::ostringstream errors;
        SaveStore saves(disk, errors);
        saves.loadRecord<PlayerRecord>();
        return errors.str().empty();
    };
    std::size_t longest = 0;
    // A binary search that keeps `longest` at a padding that is taken and `refused` at one that is
    // not. It relies on the record being taken without padding; kLargestFile letters are refused
    // because encoding makes them longer still. If 5 were the answer and `refused` began at 8, the
    // middles would be 4, 6 and 5, and the search would stop with 5 and 6 side by side.
    for (std::size_t refused = SaveStore::kLargestFile; refused - longest > 1;) {
        const std::size_t middle = (longest + refused) / 2;
        (taken(middle) ? longest : refused) = middle;
    }
    return longest;
}

std::string atTheLoadLimit(const Records& written)
{
    return paddedBy(written(kPlayer), longestPadding(written(kPlayer)));
}

// A single letter more than atTheLoadLimit() uses, so the two rows together pin the limit from
// both sides.
std::string pastTheLoadLimit(const Records& written)
{
    return paddedBy(written(kPlayer), longestPadding(written(kPlayer)) + 1);
}

/// As an editor lays a record out again.
std::string indented(const json& record)
{
    // The same record with four spaces of indentation per level, which the game should read and
    // then write back in its compact form.
    return SaveCodec(config::passPhrase).encode(record.dump(4));
}

/// Makes a row's file from the record that the game wrote in it.
template <const std::string_view& File, std::string (*Make)(const json& record)>
std::string remade(const Records& written)
{
    // File and builder are both template arguments, so each combination is a function of its own
    // and fits the plain pointer in HostileFile.
    return Make(written(File));
}

/// In lines of 76 letters, as a mail carries Base64.
std::string brokenIntoLines(const json& record)
{
    // substr() stops at the end of the text, so the last line may be shorter: 200 letters give
    // lines of 76, 76 and 48.
    const std::string text = encoded(record);
    std::string lines;
    for (std::size_t at = 0; at < text.size(); at += 76)
        lines.append(text.substr(at, 76)).append("\r\n");
    return lines;
}

/// With the keys that begin "champ" escaped, which reads the same but is longer than the game writes it.
std::string escaped(const json& record)
{
    std::string plain = record.dump();
    // Each match swaps two characters, the quote and the c, for seven, the quote and the escape of
    // c, so every such key grows by five. Moving on by six stays within the replacement and ahead
    // of the rest of the text.
    for (std::size_t at = 0; (at = plain.find("\"champ", at)) != std::string::npos; at += 6)
        plain.replace(at, 2, "\"\\u0063");
    return SaveCodec(config::passPhrase).encode(plain);
}

/// One text of a journal, under these names.
std::string entry(std::string_view names, const std::string& text)
{
    // entry("a b", "xyz") gives the lines "a b", "3" and "xyz". The length stands before the text,
    // so a reader need not search the text for its end.
    return std::string(names)
        .append("\n")
        .append(std::to_string(text.size()))
        .append("\n")
        .append(text)
        .append("\n");
}

/// A player record with a single coin, which would show if a journal that holds it were applied.
json pauper(const Records& written)
{
    json player = written(kPlayer);
    player["coins"] = 1;
    return player;
}

/// A unit such as a fee leaves, under these names of the player file's.
std::string aFeeUnder(std::string_view names, const Records& written)
{
    // Only the names of the first text vary. The second is the game's own record under its proper
    // name, so a refusal must come from the first.
    return entry(names, encoded(pauper(written))) + entry(kProgress, encoded(written(kProgress)));
}

/// A text of the journal for the player's file and its spare, which would take the place of both.
template <std::string (*Make)(const Records& written)>
std::string forThePlayer(const Records& written)
{
    return entry("seconddata.json seconddata.json.spare", Make(written));
}

std::string lettersThatDecodeToNothing(const Records& /*written*/)
{
    return "Vortrane Garage";
}

std::string nothing(const Records& /*written*/)
{
    // The entry is then well formed with a length of 0, and applying it would empty the player's
    // file and its spare.
    return "";
}

std::string thePlayerWithOneLetterChanged(const Records& written)
{
    std::string text = encoded(written(kPlayer));
    char& letter = text[text.size() / 2];
    // An A becomes a B and anything else an A, so the letter always changes. The length stays as
    // it was, and only the decoded content can show the damage.
    letter = letter == 'A' ? 'B' : 'A';
    return text;
}

std::string championshipProgress(const Records& written)
{
    // Decodes and parses without fault, but it is the wrong record for the player's file, so a
    // check of the encoding alone would let it through.
    return encoded(written(kProgress));
}

/// A unit such as a fee once left, with a player file near the limit: together its files pass it.
std::string aJournalPastTheLimit(const Records& written)
{
    json player = written(kPlayer);
    player["coins"] = 1; // which would show if the unit were finished
    std::string journal;
    // Each text goes under the name of its file and of that file's spare. The player's text alone
    // stays 1000 bytes below the storage's limit, and the second text takes the journal over it.
    for (const auto& [file, text] :
         {std::pair{kPlayer, paddedTo(player, engine::Storage::kLargestText - 1000)},
          {kProgress, encoded(written(kProgress))}}) {
        journal.append(file).append(" ").append(file).append(".spare\n");
        journal.append(std::to_string(text.size())).append("\n").append(text).append("\n");
    }
    return journal;
}

class HostileFiles : public StressJourney, public testing::WithParamInterface<HostileFile> {
protected:
    std::filesystem::path path(std::string_view file) const { return options.dataDir / file; }
    std::string textOf(std::string_view file) const
    {
        // A file that does not exist reads as an empty text.
        return (std::ostringstream() << std::ifstream(path(file)).rdbuf()).str();
    }
    json recordIn(std::string_view file) const
    {
        // value() throws if the text does not decode, so a test that starts from an unreadable
        // record stops at once.
        return json::parse(SaveCodec(config::passPhrase).decode(textOf(file)).value());
    }
    std::int64_t errorLines()
    {
        // Reading the count also empties the stream, so each call tells only of what was reported
        // since the last one.
        const auto lines = std::ranges::count(errors.str(), '\n');
        errors.str("");
        return lines;
    }

    /// Each save file on the disk, once the game has read it, is as the game writes it, and so is its spare.
    void expectWrittenAsTheGameWrites()
    {
        for (const std::string_view file : {kCars, kModels, kPlayer, kProgress, kLineUp, kParts, kFitted}) {
            SCOPED_TRACE(file);
            // Makes the game read the file first, since a file laid out in another way is expected
            // to be in the game's form only after that.
            game().saves().loadJson(file);
            const std::string text = textOf(file);
            const std::string plain = SaveCodec(config::passPhrase).decode(text).value_or("");
            // Line breaks within the encoded text would make it longer than this.
            EXPECT_EQ(text.size(), SaveCodec::encodedSize(plain.size()));
            // Text that does not decode has become empty and fails here, before parse() could
            // throw on it.
            ASSERT_TRUE(json::accept(plain));
            // Indentation and needless escapes do not survive a parse and a compact dump, so
            // equality rules them out. Comparing inside EXPECT_TRUE keeps whole files out of the
            // failure message.
            EXPECT_TRUE(json::parse(plain).dump() == plain);
            const std::string spare = std::string(file) + ".spare";
            if (exists(path(spare))) {
                EXPECT_TRUE(textOf(spare) == text);
            }
        }
    }
};

// Puts one hostile file in place, starts the game on it, and then enters a championship to see
// that progress can still be saved. The balance of 123,456 tells the player's own record from a
// journal's single coin.
TEST_P(HostileFiles, AreUsedOrSetAsideAndLoseNoProgress)
{
    constexpr Coins kCoins = 123'456;
    const HostileFile& hostile = GetParam();
    setCoins(kCoins);
    // Must come after setCoins(), so that the records handed to the builder hold the balance, and
    // before the write below, which may replace the very file being read.
    const std::string made = hostile.make([this](std::string_view file) { return recordIn(file); });
    std::ofstream(path(hostile.file)) << made;

    ::alarm(120); // a start or a screen that hangs on the file fails here
    restart();
    open(scene::kChampionships);
    EXPECT_EQ(errorLines(), hostile.setAside ? 1 : 0);
    const std::string damaged = std::string(hostile.file) + ".damaged";
    if (hostile.setAside) {
        EXPECT_TRUE(textOf(damaged) == made) << "kept as it was";
    } else {
        EXPECT_FALSE(exists(path(damaged)));
    }
    EXPECT_EQ(stored<PlayerRecord>().coins, kCoins);
    expectWrittenAsTheGameWrites();

    // Read before the championship is entered, so that the balance afterwards can be checked
    // against the fee that was due.
    const Coins fee = stored<ChampionshipProgress>().champinfo[1].champprize;
    follow("1", scene::kLadder);
    // The second start shows that the fee and the entry reached the disk together and were not
    // just held in memory.
    restart();
    ::alarm(0);
    EXPECT_EQ(stored<PlayerRecord>().coins, kCoins - fee);
    EXPECT_TRUE(stored<ChampionshipProgress>().champinfo[1].activated);
    expectReadableSaves();
}

constexpr std::string_view kJournal = "saves.journal";

// The player's file is padded to the most that is still taken, and then a win makes its figures
// longer. If that save failed, later saves might be held up with it, so a car is bought afterwards
// and must also be there after a restart.
TEST_F(HostileSaves, ARecordAtTheLoadLimitThatAWinLengthensIsSavedAndSoIsWhatFollows)
{
    change<CarList>([](CarList& cars) { cars.driven().hpower = 600; }); // wins when driven well
    setCoins(123'456);
    const auto path = [this](std::string_view file) { return options.dataDir / file; };
    json player = json::parse(runCommand(game(), "load seconddata.json"));
    // One win takes this figure to six digits, and the 9 below to 10, so the record grows by at
    // least two letters.
    player["reputationrace"] = 99'999;
    player["streetwinsGasTCSon"] = 9;
    std::ofstream(path(kPlayer)) << paddedBy(player, longestPadding(player));
    restart();
    open(scene::kRace);
    // A lost race would not lengthen the figures as planned, so nothing after it would mean much.
    ASSERT_TRUE(Racer(game()).finish());
    goHome();
    const auto owned = std::ranges::count(stored<CarList>().generalinfo, true, &Car::izbought);
    visit(scene::kDealer);
    press("rightbutton");
    press("buythecar");
    ASSERT_EQ(std::ranges::count(stored<CarList>().generalinfo, true, &Car::izbought), owned + 1);
    // Checked before restart(), while the game that made the saves is still running: nothing may
    // be waiting to be written.
    EXPECT_FALSE(game().saves().isBehind());

    restart();
    EXPECT_EQ(errors.str(), "");
    EXPECT_FALSE(exists(path("seconddata.json.damaged")));
    auto grown = stored<PlayerRecord>();
    // Read under the player's current driving settings, which must belong to the column that was
    // set to 9 above.
    EXPECT_EQ(grown.outcomes.of(RaceKind::Street, grown.driving).wins, 10);
    EXPECT_GE(grown.reputationrace, 100'000);
    EXPECT_EQ(std::ranges::count(stored<CarList>().generalinfo, true, &Car::izbought), owned + 1);
    expectReadableSaves();
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Stress, HostileFiles, testing::Values(
    HostileFile{"AMillionEmptyObjectsInAFieldThatNothingReads", kPlayer, withAMillionEmptyObjects, true},
    HostileFile{"AFileAtTheLoadLimit", kPlayer, atTheLoadLimit, false},
    HostileFile{"AFileJustPastTheLoadLimit", kPlayer, pastTheLoadLimit, true},
    HostileFile{"AShownTextOf300000Letters", kProgress, withALongPrizeText, true},
    HostileFile{"AFile20BytesUnderTheLimitThatLacksWhatASaveWritesBack", kPlayer, lackingWhatASaveWritesBack,
                true},
    HostileFile{"AnIndentedCarList", kCars, remade<kCars, indented>, false},
    HostileFile{"AnIndentedCarCatalogue", kModels, remade<kModels, indented>, false},
    HostileFile{"AnIndentedPlayer", kPlayer, remade<kPlayer, indented>, false},
    HostileFile{"AnIndentedChampionshipProgress", kProgress, remade<kProgress, indented>, false},
    HostileFile{"AnIndentedLineUp", kLineUp, remade<kLineUp, indented>, false},
    HostileFile{"AnIndentedPartsCatalogue", kParts, remade<kParts, indented>, false},
    HostileFile{"AnIndentedFittedParts", kFitted, remade<kFitted, indented>, false},
    HostileFile{"ACarListInLines", kCars, remade<kCars, brokenIntoLines>, false},
    HostileFile{"ChampionshipProgressWithEscapes", kProgress, remade<kProgress, escaped>, false},
    HostileFile{"AJournalPastTheLimit", kJournal, aJournalPastTheLimit, true},
    HostileFile{"AJournalWithATextPastTheLimitUnderARecordsNames", kJournal,
                [](const Records& written) {
                    // The first text is 1000 bytes too long for a save file and the second is
                    // sound. The journal has to be refused as a whole, not applied by halves.
                    return entry("seconddata.json seconddata.json.spare",
                                 paddedTo(pauper(written), SaveStore::kLargestFile + 1000)) +
                           entry(kProgress, encoded(written(kProgress)));
                },
                true},
    HostileFile{"AJournalWithATextPastTheLimitUnderAnotherName", kJournal,
                [](const Records& written) {
                    // The name begins like the player's file but is not one of the game's records,
                    // and the size alone should be enough for a refusal.
                    return entry("seconddata.json.x", paddedTo(pauper(written), SaveStore::kLargestFile + 1000));
                },
                true},
    HostileFile{"AJournalWithANameThatOnlyBeginsLikeOurs", kJournal,
                [](const Records& written) { return aFeeUnder("seconddata.jsonEVIL", written); }, true},
    HostileFile{"AJournalWithANulInAName", kJournal,
                [](const Records& written) {
                    // The length of 20 is 15 letters, the NUL and "junk". Without it the view
                    // would end at the NUL and hold the proper name.
                    return aFeeUnder(std::string_view("seconddata.json\0junk", 20), written);
                },
                true},
    HostileFile{"AJournalOfLettersForThePlayer", kJournal, forThePlayer<lettersThatDecodeToNothing>, true},
    HostileFile{"AJournalOfNothingForThePlayer", kJournal, forThePlayer<nothing>, true},
    HostileFile{"AJournalOfThePlayerWithOneLetterChanged", kJournal, forThePlayer<thePlayerWithOneLetterChanged>,
                true},
    HostileFile{"AJournalOfAnotherRecordForThePlayer", kJournal, forThePlayer<championshipProgress>, true},
    HostileFile{"AJournalOfAFeeWhoseSecondTextIsNoRecord", kJournal,
                [](const Records& written) {
                    // The first text alone could be applied and would leave the player one coin.
                    // The journal must be judged to its end before anything is written.
                    return entry("seconddata.json seconddata.json.spare", encoded(pauper(written))) +
                           entry("champions1.json champions1.json.spare", "Vortrane Garage");
                },
                true},
    HostileFile{"AJournalThatTheGameCouldHaveLeft", kJournal,
                [](const Records& written) {
                    // The counterpart to the refusals: the same names and layout with the records
                    // as they are, which must be accepted without a report and leave the balance
                    // alone.
                    return entry("seconddata.json seconddata.json.spare", encoded(written(kPlayer))) +
                           entry("champions1.json champions1.json.spare", encoded(written(kProgress)));
                },
                false},
    HostileFile{"AJournalWithOneNameManyTimes", kJournal,
                [](const Records& written) {
                    // Each of the hundred entries is well formed by itself, so the repeated name
                    // is what is left to object to.
                    std::string journal;
                    for (int copy = 0; copy < 100; ++copy)
                        journal += entry(kPlayer, encoded(pauper(written)));
                    return journal;
                },
                true}),
    testing::PrintToStringParamName());
// clang-format on

} // namespace
} // namespace game
