/*
 * Plays the workshop scene through the running game: a test sets coins and power, presses the
 * controls that a player would, and then checks the screen and the stored records. enter() changes
 * the saves before it opens the scene, pick() chooses a part and a level, and buy() adds the press
 * that pays. Several tests call restart() before they read the records, so that what they check
 * has come back from the saves.
 */
#include "data/imprdataoncar.h"
#include "support/car_journey.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

constexpr const char* kNoCash = "Not\nenough\ncash!";
constexpr const char* kOverLimit = "You are\nover HP\nlimit!";

class WorkshopVisit : public CarJourney {
protected:
    void enter(Coins coins, double hpower)
    {
        setCoins(coins);
        change<CarList>([hpower](CarList& cars) { cars.driven().hpower = hpower; });
        open(scene::kWorkshop);
    }
    void pick(std::string_view kind, std::string_view level)
    {
        press(kind);
        press(level);
    }
    // A purchase that the game refuses raises nothing here, so tests of refusals use it too and
    // then look at the coins and the texts.
    void buy(std::string_view kind, std::string_view level)
    {
        pick(kind, level);
        press("buypart");
    }
    double hpower() { return stored<CarList>().driven().hpower; }
};

// Turbo 1 turns 200 HP into 210 and exhaust 1 makes that 211.575. Turbo 2 first takes back the 10
// HP of turbo 1, leaving 201.575, and then adds 10 %: 221.7325, shown as 222. The coins are the
// sum of the three prices, so nothing is left.
TEST_F(WorkshopVisit, PartsCompoundInTheOrderOfFitting)
{
    enter(4120 + 916 + 8510, 200);
    pick("improveturbo", "1");
    EXPECT_THAT(texts(), IsSupersetOf({"Puma Z5X\nVery good!", "HP:\n+5%", "200HP"}));
    press("buypart");
    EXPECT_THAT(texts(), IsSupersetOf({"210HP", "9426qvo", "√"}));
    buy("improveexhaust", "1");
    buy("improveturbo", "2");

    restart();
    EXPECT_DOUBLE_EQ(hpower(), (210 * 1.0075 - 10) * 1.1);
    EXPECT_EQ(coins(), 0);
    open(scene::kWorkshop);
    EXPECT_THAT(texts(), Contains("222HP"));
}

TEST_F(WorkshopVisit, TheFittedLevelAndThoseBelowItAreInert)
{
    enter(100'000, 200);
    buy("improveturbo", "2");
    restart();
    open(scene::kWorkshop);
    for (const char* level : {"1", "2"}) {
        pick("improveturbo", level);
        EXPECT_EQ(alphaOf("buypart"), 0) << level;
    }
}

TEST_F(WorkshopVisit, CoinsThatFallShortAreRefusedAtThePick)
{
    // One coin less than turbo 1 costs.
    enter(4119, 200);
    pick("improveturbo", "1");
    EXPECT_EQ(alphaOf("buypart"), 0.5F);
    // The message is still up after 35 more frames and gone after the next one, so a change of a
    // single frame fails here.
    game().step(35);
    EXPECT_THAT(texts(), Contains(kNoCash));
    game().step();
    EXPECT_THAT(texts(), Not(Contains(kNoCash)));

    press("buypart");
    EXPECT_EQ(coins(), 4119);
    EXPECT_EQ(hpower(), 200);
}

// Turbo 1 brings 950 HP to 997.5, and the 0.75 % of the exhaust would make about 1005. Nitro adds
// no HP and is therefore still sold at 997.5.
TEST_F(WorkshopVisit, ThePowerLimitCountsPartsOfTheSameVisitAndSparesNitro)
{
    enter(100'000, 950);
    buy("improveturbo", "1");
    buy("improveexhaust", "1");
    EXPECT_THAT(texts(), Contains(kOverLimit));
    EXPECT_EQ(coins(), 100'000 - 4120);

    buy("improvenitro", "2");
    EXPECT_THAT(texts(), Not(Contains(kOverLimit)));
    restart();
    EXPECT_EQ(stored<FittedParts>().nitrolevel(1), 2);
    EXPECT_DOUBLE_EQ(hpower(), 997.5);
}

TEST_F(WorkshopVisit, ThePowerLimitIsExclusiveAndCountsTheShareThatASwapWouldReplace)
{
    enter(100'000, 1000 / 1.03);
    buy("improveecu", "2");
    EXPECT_THAT(texts(), Contains(kOverLimit)) << "3 % more is 1000 HP exactly";

    // Of the 913.5 HP after turbo 1, 43.5 are its own share. The limit adds 10 % to the whole,
    // which gives 1004.85, while fitting would add it to 870 only.
    enter(100'000, 870);
    buy("improveturbo", "1");
    buy("improveturbo", "2");
    EXPECT_THAT(texts(), Contains(kOverLimit)) << "913.5 HP + 10 %, though the swap would give 957";
    EXPECT_EQ(coins(), 100'000 - 4120);
    EXPECT_DOUBLE_EQ(hpower(), 913.5);
}

TEST_F(WorkshopVisit, ABoughtNitroReachesTheRace)
{
    open(scene::kRace);
    game().step();
    EXPECT_FALSE(game().find("nitrobutton"));

    enter(2060, 200);
    buy("improvenitro", "1");
    restart();
    open(scene::kRace);
    game().step();
    EXPECT_TRUE(game().find("nitrobutton"));
}

TEST_F(WorkshopVisit, APartBoughtDuringTheFlashIsFitted)
{
    enter(4120, 200);
    pick("improveturbo", "1");
    press("gotoMygarage");
    // The way out has begun, but the workshop still has to take this press.
    press("buypart");
    waitFor(scene::kGarage);
    EXPECT_DOUBLE_EQ(hpower(), 210);
    EXPECT_FALSE(game().find("closeparts"));
}

TEST_F(WorkshopVisit, APartBoughtInTheFrameOfLeavingIsFitted)
{
    enter(4120, 200);
    pick("improveturbo", "1");
    // Both places are looked up before the first touch, and the test makes no step between the
    // touches, so neither release gets a frame to itself.
    const engine::Vec2 buyButton = game().find("buypart").value().centre;
    const engine::Vec2 backArrow = game().find("gotoMenu").value().centre;
    game().down(1, buyButton);
    game().down(2, backArrow);
    game().up(1, buyButton);
    game().up(2, backArrow);
    waitFor(scene::kMenu);
    EXPECT_DOUBLE_EQ(hpower(), 210);
}

TEST_F(WorkshopVisit, ADragAlongTheStripPicksNothing)
{
    enter(100'000, 200);
    // A drag of 5 still counts as a tap and picks level 2, while one of 6 leaves nothing to buy.
    for (const auto& [distance, alpha] : {std::pair{5.0F, 1.0F}, {6.0F, 0.0F}}) {
        press("improveturbo");
        const engine::Vec2 entry = game().find("2").value().centre;
        drag(entry, entry - engine::Vec2{distance, 0});
        EXPECT_EQ(alphaOf("buypart"), alpha) << distance;
    }
}

TEST_F(WorkshopVisit, ClosingTheBoxBringsBackTheGreeting)
{
    enter(0, 200);
    pick("improveecu", "1");
    EXPECT_EQ(images("images/varkos1.png").size(), 1);
    EXPECT_EQ(images("images/improvements/ecu.png").at(0).alpha, 0.5F);

    press("closeparts");
    EXPECT_THAT(texts(), Contains("Welcome\nfriend!"));
    EXPECT_THAT(texts(), Not(Contains(kNoCash)));
    EXPECT_EQ(images("images/varkos1.png").size(), 0);
    EXPECT_EQ(images("images/improvements/ecu.png").at(0).alpha, 1);
}

TEST_F(WorkshopVisit, APictureThatCannotLoadLeavesNoHalfBuiltBoxToTouch)
{
    auto parts = nlohmann::json::parse(game().saves().loadJson("improvements1.json"));
    parts["turbo"][4]["filename"] = "images/nothing.png";
    game().saves().saveJson("improvements1.json", parts.dump());
    enter(100'000, 200);
    press("improvenitro");
    // Kept so that the same spot can be tapped after the failure, when find() no longer gives the
    // entry.
    const engine::Vec2 entry = game().waitUntilStill("1");

    EXPECT_THROW(press("improveturbo"), std::runtime_error);
    EXPECT_FALSE(game().find("1"));
    EXPECT_FALSE(game().find("closeparts"));
    game().tap(entry);
    game().step();
    EXPECT_EQ(alphaOf("buypart"), 0);

    pick("improvenitro", "1");
    EXPECT_EQ(alphaOf("buypart"), 1);
}

} // namespace
} // namespace game
