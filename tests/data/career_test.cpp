/*
 * Checks the balance of the built-in tables by comparing power to weight: a championship is as
 * hard as its strongest opponent, which `toughestOf` finds, and a car is taken to win when its own
 * figure is higher. The tests work on the defaults, so a changed prize, opponent or part can fail
 * here.
 */
#include "data/cardata.h"
#include "data/champdata.h"
#include "data/champdatastable.h"
#include "data/imprdata.h"

#include <gtest/gtest.h>

namespace game {
namespace {

double toughestOf(int champnumber)
{
    const auto lineUp = LineUp::defaults();
    double toughest = 0;
    for (int race = 1; race <= kMaxRaces; ++race)
        toughest = std::max(toughest, lineUp.opponent(champnumber, race).powerToWeight());
    return toughest;
}

TEST(Career, GrowsLongerDearerAndHarderWithoutALeap)
{
    const auto progress = ChampionshipProgress::defaults();
    for (int number = 2; number <= kChampionshipCount; ++number) {
        SCOPED_TRACE(number);
        const Championship& before = progress.champinfo[number - 1];
        const Championship& championship = progress.champinfo[number];
        EXPECT_GT(championship.champprize, before.champprize);
        EXPECT_GE(championship.maxraces, before.maxraces);
        EXPECT_LE(championship.maxraces, 8);
        EXPECT_GT(toughestOf(number), toughestOf(number - 1));
        // A step up stays below a fifth: after a toughest opponent of 0.10, the next must be under
        // 0.12.
        EXPECT_LT(toughestOf(number), toughestOf(number - 1) * 1.2);
    }
}

TEST(Career, TheCheapestCarWinsTheFirstChampionshipAndTheStartingCarDoesNot)
{
    const auto cars = CarList::defaults();
    EXPECT_GT(cars.generalinfo[3].powerToWeight(), toughestOf(1));
    EXPECT_LT(cars.driven().powerToWeight(), toughestOf(1));
}

TEST(Career, TheWorkshopCanBuildACarThatWinsTheLastChampionship)
{
    const auto catalogue = PartsCatalogue::defaults();
    Car car = CarList::defaults().generalinfo[15];
    for (const auto& [kind, level] : {std::pair{PartKind::Turbo, 10},
                                      {PartKind::Turbo, 25},
                                      {PartKind::Ecu, 20},
                                      {PartKind::Cubic, 15}}) {
        const double gain = catalogue.part(kind, level).gainpower;
        ASSERT_TRUE(car.canTake(kind, gain));
        car.fit(kind, gain);
    }
    // The gains multiply instead of adding up: 247 * 2.25 * 1.3 * 1.15 is about 830.85.
    EXPECT_NEAR(car.hpower, 247 * 2.25 * 1.3 * 1.15, 1e-9);
    EXPECT_GT(car.powerToWeight(), toughestOf(kChampionshipCount));
    EXPECT_FALSE(car.canTake(PartKind::Exhaust, 22.5));
    EXPECT_TRUE(car.canTake(PartKind::Nitro, 60));
}

TEST(Coins, StopAtTheCeilingAndAtZero)
{
    Coins pot = 5;
    // The pot goes 5, 50, 140, 320. A hundred rounds would pass any 64-bit number, so the ceiling
    // has to hold at each step and not just at the end.
    for (int video = 0; video < 100; ++video)
        pot = pot.doubled() + 40;
    EXPECT_EQ(pot.count(), Coins::kCeiling);
    // 50 less a full pot stops at 0 instead of going below it.
    EXPECT_EQ((Coins(50) - pot).withUnit(), "0qvo");
}

} // namespace
} // namespace game
