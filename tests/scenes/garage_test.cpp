/*
 * Buys, browses and chooses cars at the dealer and in the garage, and checks what is shown, heard
 * and saved. Restarts in between make sure that a purchase or a choice is read back from the
 * record and not just remembered. Cars are counted from 1, in the presses of the arrows as in the
 * stored list.
 */
#include "support/car_journey.h"
#include "ui/sounds.h"

namespace game {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

using GarageAndDealer = CarJourney;

TEST_F(GarageAndDealer, ABoughtCarIsDrivenOnlyOnceItIsChosen)
{
    // Just the price of the third car, as the purse is at 0 after the restart.
    setCoins(700);
    open(scene::kGarage);
    follow("gotoBuycar", scene::kDealer);
    press("rightbutton");
    press("rightbutton");
    EXPECT_THAT(texts(), IsSupersetOf({"Nato 2 - ", "208KM/H", "131HP", "1140KILOS"}));
    press("buythecar");
    EXPECT_THAT(sounds(), Contains(sound::kPurchase));
    EXPECT_THAT(texts(), Contains("0qvo"));
    EXPECT_EQ(alphaOf("buythecar"), 0.5F);

    restart();
    EXPECT_EQ(coins(), 0);
    open(scene::kGarage);
    EXPECT_THAT(texts(), Contains("Club 2"));
    EXPECT_EQ(alphaOf("chosethecar"), 0);
    press("rightbutton");
    EXPECT_THAT(texts(), Contains("Nato 2")) << "the car between is not owned";
    // Looking at a car does not choose it: the record changes only with the next press.
    EXPECT_EQ(stored<CarList>().chosencar, 1);
    press("chosethecar");
    EXPECT_EQ(alphaOf("chosethecar"), 0);

    restart();
    open(scene::kGarage);
    EXPECT_EQ(bodies(3).size(), 1);
    EXPECT_EQ(images("images/red_arrow.png").size(), 1);
    EXPECT_FALSE(stored<CarList>().generalinfo[1].izused);
}

TEST_F(GarageAndDealer, TheDealerRefusesAnOwnedCarAndCoinsThatFallShort)
{
    // The first car is refused because it is owned, though the purse is full; the second because
    // 999 is not enough.
    for (const auto& [car, purse] : {std::pair{1, 3000}, {2, 999}}) {
        setCoins(purse);
        restart();
        open(scene::kDealer);
        for (int shown = 1; shown < car; ++shown)
            press("rightbutton");
        press("buythecar");
        EXPECT_THAT(sounds(), Contains(sound::kRefusal)) << car;
        EXPECT_EQ(coins(), purse);
        EXPECT_FALSE(stored<CarList>().generalinfo[2].izbought);
    }
}

TEST_F(GarageAndDealer, ArrowsAreDimmedAndSilentAtTheEnds)
{
    open(scene::kDealer);
    press("leftbutton");
    EXPECT_EQ(alphaOf("leftbutton"), 0.5F);
    EXPECT_THAT(sounds(), Not(Contains(sound::kClick)));

    // Starting from the first car, the last one takes one press less than there are cars, so the
    // final press meets the end.
    for (int presses = 0; presses < kCarCount; ++presses)
        press("rightbutton");
    EXPECT_THAT(texts(), Contains("Hyperlux - "));
    EXPECT_EQ(alphaOf("leftbutton"), 1);
    EXPECT_EQ(alphaOf("rightbutton"), 0.5F);
    EXPECT_EQ(images("images/rims/rim1.png").size(), 2) << "no wheel of an earlier car is left";
}

TEST_F(GarageAndDealer, OnlyTheArrowsWorkDuringTheFlash)
{
    setCoins(1000);
    open(scene::kDealer);
    // The first press decides where to go; the arrow still works, while the purchase and the menu
    // button after it are ignored.
    press("gotoCars");
    press("rightbutton");
    EXPECT_THAT(texts(), Contains("Tiny 11 - "));
    press("buythecar");
    press("gotoMenu");
    waitFor(scene::kGarage);
    EXPECT_EQ(coins(), 1000);
}

TEST_F(GarageAndDealer, WheelsSitAtTheCataloguesOffsets)
{
    open(scene::kGarage);
    const engine::Vec2 body = bodies(1).at(0).centre;
    const auto tyres = images("images/tiresbrakes/tire1.png");
    EXPECT_NEAR(tyres.at(0).centre.x - body.x, -130, 0.01);
    EXPECT_NEAR(tyres.at(1).centre.x - body.x, 123, 0.01);
    EXPECT_NEAR(tyres.at(1).centre.y - body.y, 52, 0.01);
    // The shadow's lower edge is level with the tyre's, where the car meets the ground.
    EXPECT_NEAR(images("images/shadow_car.png").at(0).bounds().bottom, tyres.at(1).bounds().bottom, 0.01);
}

} // namespace
} // namespace game
