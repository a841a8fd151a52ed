/*
 * Plays the game at random over many runs, until enough frames have passed and all the screens
 * have been seen, and checks that the saved records agree with each other. startRun picks the
 * saves and notes the coins and the price of the belongings; play then drives a RandomPlayer frame
 * by frame and calls expectSoundRecords whenever the coins have changed. That check compares the
 * records with the noted values and then replaces them, so each call judges only what happened
 * since the last.
 */
#include "data/cardata.h"
#include "data/cardatastable.h"
#include "data/champdata.h"
#include "data/imprdata.h"
#include "data/imprdataoncar.h"
#include "stress/stress_journey.h"

#include <iostream>

namespace game {
namespace {

/// 22 scenes and 5 overlays.
constexpr std::size_t kScreenCount = 27;
/// How much longer than asked the player may go on, to find the last of them.
constexpr std::int64_t kOvertime = 1'000'000;
constexpr int kFramesPerPicture = 4000;
constexpr int kFramesPerWayHome = 4000;

constexpr auto kWindows =
    std::to_array<engine::Size>({{1280, 720}, {640, 480}, {960, 640}, {1000, 450}, {1500, 200}, {121, 777}});
constexpr auto kFortunes = std::to_array<Coins>({0, 100, 4000, 30'000, 300'000, Coins::kCeiling});

class RandomPlay : public StressJourney {
protected:
    bool oneIn(int times) { return random.between(1, times) == 1; }

    /// Another run of the game: mostly on the same saves, sometimes a new player's, poor or rich.
    void startRun()
    {
        // The first run is always a new player's, later ones one time in three. The folder takes
        // the number of the run, so no two players share one.
        const bool newPlayer = runs++ == 0 || oneIn(3);
        if (newPlayer)
            options.dataDir = folder.path() / std::to_string(runs);
        options.seed = static_cast<std::uint64_t>(random.between(1, 1'000'000));
        options.window = random.pick(kWindows);
        restart();
        if (newPlayer)
            endow(random.pick(kFortunes));
        // Noted after endow, so that the gift does not enter the comparison of prices with coins
        // spent.
        coins_ = stored<PlayerRecord>().coins;
        belongings_ = priceOfBelongings();
    }

    void play(int length)
    {
        RandomPlayer player(game(), random, experience);
        while (game().engine().frame() < length && !game().quit() && !HasFailure()) {
            player.step();
            ++seen[game().overlay().empty() ? game().scene() : game().overlay()];
            // Checked at once, before other coins can blur the price: 500 spent and 500 won later
            // would leave the coins as they were but the belongings 500 dearer.
            if (stored<PlayerRecord>().coins != coins_)
                expectSoundRecords();
            if (oneIn(kFramesPerPicture))
                draw();
            if (oneIn(kFramesPerWayHome)) {
                // goHome taps and drives by itself, and fingers or keys still held could get in
                // its way.
                player.letGo();
                game().step();
                expectSoundRecords();
                goHome();
            }
        }
        frames += game().engine().frame();
    }

    void expectSoundRecords()
    {
        const auto cars = stored<CarList>();
        const auto parts = stored<FittedParts>();
        EXPECT_TRUE(cars.driven().izbought);
        for (int id = 1; id <= kCarCount; ++id) {
            EXPECT_EQ(cars.generalinfo[id].izused, id == cars.chosencar) << "car " << id;
            expectPartsFitted(cars.generalinfo[id], id, parts);
        }

        // Coins stop at 0, so an overdraft would show as something had for less than its price.
        const Coins coins = stored<PlayerRecord>().coins;
        const Coins belongings = priceOfBelongings();
        // From 4000 coins, a part for 3000 gives 3000 <= 3000. One for 5000 would leave 0 coins
        // and give 5000 <= 4000, which fails.
        EXPECT_LE((belongings - belongings_).count(), (coins_ - coins).count());
        purchases += belongings > belongings_ ? 1 : 0;
        coins_ = coins;
        belongings_ = belongings;
    }

    int runs = 0;
    int purchases = 0;
    std::int64_t frames = 0;
    std::map<std::string, std::int64_t> seen; ///< Frames spent on each screen.

private:
    void endow(Coins fortune)
    {
        change<PlayerRecord>([fortune](PlayerRecord& player) { player.coins = fortune; });
        change<ChampionshipProgress>([&](ChampionshipProgress& progress) {
            // The fortune must be more than twice the prize: with 4000 coins, a prize of 1900
            // qualifies and one of 2000 does not.
            for (Championship& championship : progress.champinfo)
                championship.onewin = fortune > championship.champprize.doubled();
        });
    }

    static void expectPartsFitted(const Car& car, int id, const FittedParts& parts)
    {
        double hpower = stockCars()[id].hpower;
        for (const PartKindInfo& info : kPartKinds) {
            // The highest level bought must be the fitted one, even with gaps below it: levels 1
            // and 3 give 3, and none gives 0.
            int best = info.levels;
            while (best > 0 && !parts.isBought(info.kind, id, best))
                --best;
            EXPECT_EQ(parts.fittedLevel(info.kind, id), best) << info.word << " of car " << id;
            // Nitro must add nothing to the horsepower, whatever its level.
            EXPECT_EQ(car.previous[info.kind] > 0, best > 0 && info.kind != PartKind::Nitro)
                << info.word << " of car " << id;
            hpower += car.previous[info.kind];
        }
        EXPECT_NEAR(car.hpower, hpower, 1e-6) << "car " << id;
        EXPECT_LT(car.hpower, 1000) << "car " << id;
    }

    // Levels 1 and 2 of a part count at both their prices. Only changes in the sum are judged, so
    // what a player starts with cancels out.
    Coins priceOfBelongings()
    {
        const auto cars = stored<CarList>();
        const auto models = stored<CarCatalogue>();
        const auto parts = stored<FittedParts>();
        const auto catalogue = stored<PartsCatalogue>();
        Coins price;
        for (int id = 1; id <= kCarCount; ++id) {
            price += cars.generalinfo[id].izbought ? models.generalinfo[id].price : 0;
            for (const PartKindInfo& info : kPartKinds) {
                for (int level = 1; level <= info.levels; ++level)
                    price +=
                        parts.isBought(info.kind, id, level) ? catalogue.part(info.kind, level).coinscost : 0;
            }
        }
        return price;
    }

    // As of the last check.
    Coins coins_;
    Coins belongings_;
};

TEST_F(RandomPlay, ReachesEveryScreenAndBreaksNothing)
{
    const std::int64_t wanted = setting("VORTRANE_STRESS_FRAMES", 60'000);
    // Tested between runs, so the last one may overrun. By default the test ends after 60,000
    // frames if every screen has been seen, and otherwise gives up after 1,060,000.
    while ((frames < wanted || seen.size() < kScreenCount) && frames < wanted + kOvertime && !HasFailure()) {
        startRun();
        SCOPED_TRACE("run " + std::to_string(runs));
        play(random.between(1, oneIn(2) ? 1000 : 20'000));
        expectSoundRecords();
        expectReadableSaves();
    }
    EXPECT_THAT(seen, testing::SizeIs(kScreenCount));
    std::cout << frames << " frames in " << runs << " runs, with " << purchases << " purchases\n";
    for (const auto& [screen, spent] : seen)
        std::cout << "  " << screen << ' ' << spent << '\n';
}

} // namespace
} // namespace game
