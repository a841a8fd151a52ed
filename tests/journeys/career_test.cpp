#include "data/champdata.h"
#include "journeys/errands.h"
#include "playtest/racer.h"

#include <iomanip>
#include <iostream>

namespace game {
namespace {

/// A press lands up to this many frames either side of its aim.
constexpr int kWobble = 2;
/// A player who has been outclassed wants this much more power-to-weight or, failing that, the next best.
constexpr std::array kUpgrades{1.12, 1.05};
constexpr int kNitrosInABigBill = 5;
/// Street wins at which the pot is too big to risk.
constexpr int kSeriesLength = 5;
/// A smaller prize is less than the street pays.
constexpr Coins kPrizeWorthRepeating = 500;

constexpr double kFramesPerMinute = 60.0 * engine::kFramesPerSecond;
constexpr double kStalledAfterMinutes = 90;
constexpr int kFewestUpgrades = 10;

/// All that happened from one championship's first win to the next one's.
struct Chapter {
    std::int64_t firstFrame = 0;
    double minutes = 0;
    int races = 0;
    int lost = 0;
    int entries = 0; ///< Into the championship itself.
    int upgrades = 0;
    std::string bought;
};

constexpr std::string_view kHeading = "championship  minutes  races  lost  entries  hp/kg  bought\n";

void print(int number, const Chapter& chapter, const Car& car)
{
    using std::setprecision, std::setw;
    std::cout << std::fixed << setw(12) << number << setprecision(1) << setw(9) << chapter.minutes << setw(7)
              << chapter.races << setw(6) << chapter.lost << setw(9) << chapter.entries << setprecision(3)
              << setw(7) << car.powerToWeight() << "  " << chapter.bought << '\n';
}

/// Plays the career as a newcomer would. No screen tells a rival's power, so it shops only once it has been
/// outclassed. It earns by winning again the dearest championship whose fee still stands, or on the street,
/// where it drives the way that pays best and watches the video after every win.
/// `--gtest_random_seed=N` plays another career.
class PlayedThrough : public Errands {
protected:
    PlayedThrough()
    {
        options.seed = seed_;
        restart();
    }

    Chapter win(int number)
    {
        chapter_ = {.firstFrame = game().engine().frame()};
        for (;;) {
            earn(championship(number).champprize);
            ++chapter_.entries;
            if (runChampionship(number))
                break;
            if (outclassed_)
                upgrade();
        }
        chapter_.minutes = minutesSince(chapter_.firstFrame);
        return chapter_;
    }

    double minutesSince(std::int64_t frame)
    {
        return static_cast<double>(game().engine().frame() - frame) / kFramesPerMinute;
    }

private:
    Coins coins() { return stored<PlayerRecord>().coins; }
    Championship championship(int number) { return stored<ChampionshipProgress>().champinfo[number]; }

    /// Frames from a light to the press: as early as is safe, since the limits only ever tighten.
    int reaction() { return kWobble + nerves_.between(-kWobble, kWobble); }

    bool race()
    {
        if (minutesSince(chapter_.firstFrame) > kStalledAfterMinutes)
            throw std::runtime_error("the career has stalled");
        const auto delay = [this] { return reaction(); };
        const bool won =
            Racer(game(), {.startDelay = delay, .shiftDelay = delay, .nitroDelay = delay}).finish();
        // A player sees this as a rival who pulls away after good shifts too.
        outclassed_ = state().hero.heropower <= state().enemy.enemypower;
        ++chapter_.races;
        chapter_.lost += won ? 0 : 1;
        awaitResult();
        return won;
    }

    bool runChampionship(int number)
    {
        enterChampionship(number, ControlMethod::GasOnly);
        int racesLeft = championship(number).maxraces;
        while (race() && --racesLeft > 0)
            goOnToNextRace();
        leaveResult();
        return racesLeft == 0;
    }

    void runStreetSeries(Coins wanted)
    {
        enterStreetRace(ControlMethod::GearsAndGas);
        for (int wins = 1; race(); ++wins) {
            watchVideo();
            const bool enough = coins() + state().series.originalracebasebet >= wanted;
            if (enough || wins == kSeriesLength || !game().find("gotonextlevel"))
                break;
            goOnToNextRace();
        }
        leaveResult();
    }

    void earn(Coins wanted)
    {
        while (coins() < wanted) {
            int number = kChampionshipCount;
            while (number > 0 && !championship(number).activated)
                --number;
            if (number > 0 && championship(number).champprize >= kPrizeWorthRepeating)
                runChampionship(number);
            else
                runStreetSeries(wanted);
        }
    }

    void upgrade()
    {
        const Shops shops{stored<CarList>(), stored<CarCatalogue>(), stored<PartsCatalogue>(),
                          stored<FittedParts>()};
        for (const double step : kUpgrades) {
            if (auto list = shops.cheapestWayTo(shops.cars.driven().powerToWeight() * step)) {
                addNitro(*list, shops);
                earn(list->cost);
                shop(*list);
                note(*list, shops);
                return;
            }
        }
        throw std::runtime_error("the shops sell nothing faster");
    }

    /// The smallest bottle, once it adds little to the bill.
    static void addNitro(ShoppingList& list, const Shops& shops)
    {
        const Coins price = shops.parts.part(PartKind::Nitro, 1).coinscost;
        if (shops.fitted.nitrolevel(list.car) == 0 &&
            list.cost.count() >= kNitrosInABigBill * price.count()) {
            list.parts.push_back({PartKind::Nitro, 1});
            list.cost += price;
        }
    }

    void note(const ShoppingList& list, const Shops& shops)
    {
        const auto add = [this](const std::string& thing) {
            chapter_.bought += (chapter_.bought.empty() ? "" : ", ") + thing;
        };
        ++chapter_.upgrades;
        if (list.car != shops.cars.chosencar)
            add(shops.models.generalinfo[list.car].name);
        for (const auto& [kind, level] : list.parts)
            add(std::string(kPartKinds[kind].word) + " " + std::to_string(level));
    }

    std::uint64_t seed_ = static_cast<std::uint64_t>(GTEST_FLAG_GET(random_seed));
    engine::Random nerves_{seed_};
    Chapter chapter_;
    bool outclassed_ = false;
};

TEST_F(PlayedThrough, FromTheFirstQuestionToTheLastChampionship)
{
    answerFirstQuestions();

    int upgrades = 0;
    std::cout << kHeading;
    for (int number = 1; number <= kChampionshipCount; ++number) {
        const Chapter chapter = win(number);
        print(number, chapter, stored<CarList>().driven());
        upgrades += chapter.upgrades;
    }
    std::cout << std::setprecision(0) << minutesSince(0) << " minutes in all\n";
    EXPECT_GE(upgrades, kFewestUpgrades) << "the career has no challenge";

    restart();
    EXPECT_THAT(stored<ChampionshipProgress>().champinfo[kChampionshipCount].badge.rows,
                testing::Contains(true));
}

} // namespace
} // namespace game
