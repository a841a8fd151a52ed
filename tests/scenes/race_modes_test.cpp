/*
 * Walks through the screens between the menu and a race: race kinds, story, street setup,
 * championship list, ladder and the bridge to the race. The tests put stored records and the live
 * state into a given condition, open a screen, press its buttons, and then compare texts,
 * opacities, sounds, the scene reached and what was stored. Several of them press a second button
 * while the first press is still under way, to pin down what that locks. A locked or unaffordable
 * choice shows up as an unchanged purse and no sound effect.
 */
#include "data/cardata.h"
#include "data/cardatastable.h"
#include "data/champdata.h"
#include "data/champdatastable.h"
#include "support/journey.h"
#include "ui/sounds.h"

#include <map>
#include <set>

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr int kPastTheFlash = 60;
constexpr int kNotesShown = 160;

Coins feeOf(int championship)
{
    // The entry fee and the prize are one and the same field.
    return career()[championship].prize;
}

class RaceModes : public Journey {
protected:
    // Gives the first object whose text matches exactly, and throws with the text in the message
    // when none does, so a failed lookup names what it sought.
    engine::ShownObject label(std::string_view text)
    {
        for (const engine::ShownObject& object : game().objects()) {
            if (object.text == text)
                return object;
        }
        throw std::runtime_error("no text " + std::string(text));
    }

    /// The sounds that are not music.
    std::vector<std::string> effects()
    {
        std::vector<std::string> files = sounds();
        std::erase_if(files, [](const std::string& file) { return file.starts_with("audio/music/"); });
        return files;
    }

    /// What has been typed so far, top to bottom.
    std::vector<std::string> typedLines()
    {
        std::map<float, std::string> byHeight;
        for (const engine::ShownObject& object : game().objects()) {
            // Typed letters are told from other texts by their square boxes. Letters at exactly
            // the same height join into one line in the order in which objects() gives them, and
            // the map sorts the lines by y.
            if (object.text && object.size.width == object.size.height)
                byHeight[object.centre.y] += *object.text;
        }
        std::vector<std::string> lines;
        lines.reserve(byHeight.size());
        for (const auto& [y, line] : byHeight)
            lines.push_back(line);
        return lines;
    }

    void openLadderAt(int champnumber, int currentrace)
    {
        state().setup.racekind = RaceKind::Championship;
        change<ChampionshipProgress>([=](ChampionshipProgress& progress) {
            progress.champnumber = champnumber;
            progress.current().currentrace = currentrace;
        });
        open(scene::kLadder);
        game().step(kNotesShown);
    }
};

TEST_F(RaceModes, EachCardSetsItsKindAtThePressAndLocksTheOtherButtons)
{
    for (const auto& [id, kind, next] :
         {std::tuple{"championship", RaceKind::Championship, scene::kChampionships},
          {"storymode", RaceKind::Story, scene::kStory},
          {"training", RaceKind::Street, scene::kStreetSetup}}) {
        open(scene::kRaceKinds);
        press(id);
        EXPECT_EQ(state().setup.racekind, kind);
        // Tapped before the next scene has come; the kind read afterwards shows that neither tap
        // took effect.
        game().tap("championship");
        game().tap("gotoMenu");
        waitFor(next);
        EXPECT_EQ(state().setup.racekind, kind);
        follow("gotoMenu", scene::kRaceKinds);
    }
    follow("gotoMenu", scene::kMenu);
}

TEST_F(RaceModes, TheStoryNoticeIsTypedInSilence)
{
    open(scene::kStory);
    game().step(15);
    // Fifteen frames type five letters; at that pace the 30 characters of the notice need 90 of
    // the 135 frames run by the second check.
    EXPECT_THAT(typedLines(), ElementsAre("Commi"));
    game().step(120);
    EXPECT_THAT(typedLines(), ElementsAre("Comming soon", "on the next", "update!"));
    EXPECT_EQ(label("C").centre, (engine::Vec2{50, 440}));
    press("gotoMenu");
    EXPECT_THAT(sounds(), IsEmpty());
}

TEST_F(RaceModes, TheGreekSpeechFillsSevenLinesLetterByLetter)
{
    change<PlayerRecord>([](PlayerRecord& player) { player.languagechosen = Language::Greek; });
    open(scene::kStreetSetup);
    game().step(600);
    const std::vector<std::string> lines = typedLines();
    ASSERT_EQ(lines.size(), 7U);
    EXPECT_EQ(lines.front(), "Έχεις άγχος αγόρι μου;");
    EXPECT_EQ(lines.back(), "σου με διαφήμιση!");
}

TEST_F(RaceModes, TheBridgeClearsTheShiftCountersOnItsWayToTheRace)
{
    state().reactions = {.reactioncounter = 4, .reactioncounterS = 5, .wrongshifts = 6};
    open(scene::kNextRace);
    EXPECT_EQ(game().scene(), scene::kNextRace);
    EXPECT_EQ(state().reactions.reactioncounter + state().reactions.reactioncounterS +
                  state().reactions.wrongshifts,
              0);
    waitFor(scene::kRace);
}

TEST_F(RaceModes, APlateIsSavedAtOnceAndShownOnBothScreens)
{
    const auto plates = [this] {
        return std::array{alphaOf("onlygears"), alphaOf("onlygas"), alphaOf("gearsandgas"), alphaOf("tcsoff"),
                          alphaOf("tcson")};
    };
    open(scene::kStreetSetup);
    EXPECT_THAT(plates(), ElementsAre(0.7F, 1, 0.7F, 1, 0.5F));
    press("onlygears");
    press("tcson");
    EXPECT_THAT(plates(), ElementsAre(1, 0.7F, 0.7F, 0.5F, 1));
    // The plate ids run opposite to the stored value: tcson stores Off and tcsoff stores On, which
    // both checks in this test rely on.
    EXPECT_EQ(stored<PlayerRecord>().driving,
              (DrivingOptions{ControlMethod::GearsOnly, TractionControl::Off}));

    open(scene::kChampionships);
    EXPECT_THAT(plates(), ElementsAre(1, 0.7F, 0.7F, 0.5F, 1));
    // Pays the fee of 50 out of 100; the two plates pressed next write the same player record and
    // must keep the 50 that are left.
    press("1");
    press("gearsandgas");
    press("tcsoff");
    EXPECT_EQ(stored<PlayerRecord>().driving,
              (DrivingOptions{ControlMethod::GearsAndGas, TractionControl::On}));
    EXPECT_EQ(stored<PlayerRecord>().coins, 50) << "a plate pressed during the flash leaves the fee paid";
}

TEST_F(RaceModes, ANewSeriesWaitsForThePlayerWhoCannotTurnBackAfterLetsGo)
{
    state().traction = {.tcscounter = 9, .tcslosecontrol = true, .tcsreactioncounter = 9};
    state().series.enemystronger = 7;
    open(scene::kStreetSetup);
    EXPECT_FALSE(state().traction.tcslosecontrol);
    EXPECT_EQ(state().traction.tcscounter + state().traction.tcsreactioncounter, 0);
    follow("gotoMenu", scene::kRaceKinds);
    EXPECT_EQ(state().series.enemystronger, 0);

    follow("training", scene::kStreetSetup);
    // Zero stands for no opponent yet, so another number right after the press shows that the
    // opponent is chosen at the press and not on the way.
    state().setup.testcarid = 0;
    press("gotoRace");
    EXPECT_NE(state().setup.testcarid, 0);
    game().tap("gotoMenu");
    waitFor(scene::kRace);
}

TEST_F(RaceModes, ARunningSeriesPassesStraightOnToACarNoStrongerThanTheStockModel)
{
    // Tuned power must not widen the field: the limit is the stock power of model 1, whatever the
    // driven car has reached.
    change<CarList>([](CarList& cars) { cars.driven().hpower = 900; });
    const auto models = stored<CarCatalogue>().generalinfo;
    std::set<int> expected;
    for (int id = 1; id <= kCarCount; ++id) {
        if (models[id].originalhpower <= models[1].originalhpower)
            expected.insert(id);
    }

    std::set<int> met;
    for (int race = 0; race < 40; ++race) {
        // A pot of 6 marks a running series, for which open() ends on the race without a press.
        state().series.racebasebet = 6;
        open(scene::kStreetSetup);
        ASSERT_EQ(game().scene(), scene::kRace);
        met.insert(state().setup.testcarid);
    }
    // Equal sets ask for two things: no stronger car turned up, and each permitted one turned up
    // at least once in the 40 races.
    EXPECT_EQ(met, expected);
}

TEST_F(RaceModes, TheEntryFeeIsPaidOnce)
{
    setCoins(50);
    open(scene::kChampionships);
    game().step(kNotesShown);
    press("1");
    EXPECT_THAT(effects(), ElementsAre(sound::kClick, sound::kNavigation));
    EXPECT_THAT(texts(), Contains("0qvo"));
    waitFor(scene::kLadder);
    EXPECT_THAT(texts(), Contains("Junior Cup"));
    EXPECT_TRUE(stored<ChampionshipProgress>().champinfo[1].activated);

    // Enough to pay the 50 again, which would leave 20; the purse staying at 70 shows that an
    // activated championship costs nothing more.
    setCoins(70);
    follow("gotoMenu", scene::kChampionships);
    game().step(kNotesShown);
    EXPECT_EQ(label("50qvo").fill, engine::kGreen);
    EXPECT_EQ(label(feeOf(2).withUnit()).fill, engine::kRed);
    follow("1", scene::kLadder);
    EXPECT_EQ(stored<PlayerRecord>().coins, 70);
}

TEST_F(RaceModes, LockedAndUnaffordableRowsDoNothing)
{
    // Row 3 is open but one coin too dear, while row 2 is still locked, so the two presses meet
    // different refusals.
    change<ChampionshipProgress>([](ChampionshipProgress& progress) { progress.champinfo[3].onewin = true; });
    setCoins(feeOf(3) - 1);
    open(scene::kChampionships);
    game().step(kNotesShown);
    EXPECT_EQ(alphaOf("2"), 0.5F);
    EXPECT_FLOAT_EQ(label(feeOf(2).withUnit()).alpha, 0.3F);
    press("2");
    press("3");
    EXPECT_THAT(effects(), IsEmpty());
    EXPECT_EQ(stored<PlayerRecord>().coins, feeOf(3) - 1);
    follow("1", scene::kLadder);
}

TEST_F(RaceModes, TheListsFlashLocksTheRowsButNotTheBackArrow)
{
    change<ChampionshipProgress>([](ChampionshipProgress& progress) { progress.champinfo[2].onewin = true; });
    // Covers both fees, so a press on row 1 that slipped through the lock would empty the purse
    // instead of leaving the first fee.
    setCoins(feeOf(1) + feeOf(2));
    open(scene::kChampionships);
    press("2");
    press("1");
    press("gotoMenu");
    game().step(kPastTheFlash);
    EXPECT_EQ(game().scene(), scene::kRaceKinds);
    EXPECT_EQ(stored<PlayerRecord>().coins, feeOf(1));
    EXPECT_EQ(stored<ChampionshipProgress>().champnumber, 2);
}

TEST_F(RaceModes, ADragFromARowScrollsToTheLastChampionshipAndChoosesNothing)
{
    open(scene::kChampionships);
    game().step(kNotesShown);
    const engine::Vec2 row = game().find("1").value().centre;
    game().down(0, row);
    // Eleven units are enough to turn the press into a scroll, so letting go on the row pays no
    // fee.
    game().move(0, row - engine::Vec2{0, 11});
    game().up(0, row - engine::Vec2{0, 11});
    game().step(kPastTheFlash);
    EXPECT_EQ(stored<PlayerRecord>().coins, 100);

    game().down(0, row);
    game().move(0, row - engine::Vec2{0, 2000});
    game().step();
    EXPECT_TRUE(game().find("25"));
}

TEST_F(RaceModes, TheHandHintRepeatsUntilTheFifthChampionshipIsOpen)
{
    open(scene::kChampionships);
    game().step(200);
    EXPECT_THAT(images("images/handpixel.png"), Not(IsEmpty()));

    change<ChampionshipProgress>([](ChampionshipProgress& progress) { progress.champinfo[5].onewin = true; });
    open(scene::kChampionships);
    EXPECT_THAT(images("images/handpixel.png"), IsEmpty());
}

TEST_F(RaceModes, TheLadderNamesTheLineUpAndStartsOnlyTheRaceDue)
{
    // Race 2 is due: race 1 is done and shown at full strength, races 3 and 4 are faded. Pressing
    // 3 is silent, pressing 1 just clicks, and pressing 2 starts the race.
    openLadderAt(1, 2);
    for (int race = 1; race <= 4; ++race) {
        const std::string id = std::to_string(race);
        const auto name =
            label(stored<CarCatalogue>().generalinfo[stored<LineUp>().opponent(1, race).id].name);
        EXPECT_EQ(name.centre.y, game().find(id).value().centre.y) << race;
        EXPECT_EQ(name.alpha, race <= 2 ? 1 : 0.5F) << race;
        EXPECT_EQ(alphaOf(id), name.alpha) << race;
    }
    EXPECT_FALSE(game().find("5"));

    press("3");
    EXPECT_THAT(effects(), IsEmpty());
    press("1");
    EXPECT_THAT(effects(), ElementsAre(sound::kClick));
    game().step(kPastTheFlash);
    EXPECT_EQ(game().scene(), scene::kLadder);
    press("2");
    press("2");
    EXPECT_THAT(effects(), ElementsAre(sound::kClick, sound::kNavigation))
        << "the second press is locked out";
    waitFor(scene::kRace);
}

TEST_F(RaceModes, ARunCutOffBeforeItsPrizeOffersTheLastRaceAgain)
{
    // Eight races make up championship 25, so 9 is one past the end; the ladder then has to offer
    // race 8.
    openLadderAt(25, 9);
    follow("8", scene::kRace);
}

} // namespace
} // namespace game
