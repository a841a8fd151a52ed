/*
 * Checks how won and lost races are booked into the player's record, the shared state and the
 * championship progress. The fixture gives each test fresh copies of all three, which the booking
 * functions change in place while they return the new score or the achievement. Street races and
 * championships keep separate reputations and counters, and the way of driving picks the bonus,
 * the badge and the counter.
 */
#include "modules/booking.h"

#include <gtest/gtest.h>

#include <limits>

namespace game {
namespace {

using enum ControlMethod;
using enum TractionControl;

struct Books : testing::Test {
    SharedState state;
    PlayerRecord player;
    ChampionshipProgress progress = ChampionshipProgress::defaults();
};

TEST_F(Books, EachWayOfDrivingHasItsOwnBonusBadgeAndCounters)
{
    struct Case {
        DrivingOptions driving;
        int pot, reputation, badge;
    };
    for (const auto& [driving, pot, reputation, badge] : {Case{{GearsOnly, On}, 10, 2, 5},
                                                          {{GasOnly, On}, 5, 1, 4},
                                                          {{GearsAndGas, On}, 20, 3, 6},
                                                          {{GearsOnly, Off}, 20, 5, 2},
                                                          {{GasOnly, Off}, 10, 10, 1},
                                                          {{GearsAndGas, Off}, 40, 20, 3}}) {
        SCOPED_TRACE(badge);
        // The new record clears reputation and counters, so the score equals this row's bonus and
        // there is one win and one loss below. The shared state carries over from row to row, so
        // the bet has to be back at 5 when the next row starts.
        player = {.driving = driving};
        progress.champnumber = 3;

        EXPECT_EQ(bookStreetWin(state, player).score, reputation);
        EXPECT_EQ(state.series.originalracebasebet, 5);
        EXPECT_EQ(state.series.racebasebet, 5 + pot);
        EXPECT_EQ(bookChampionshipWin(state, player, progress).achievement, 14 + badge);
        // The two tables are indexed in opposite order: championship first here, badge first in
        // the achievements.
        EXPECT_TRUE(progress.champinfo[3].badge[badge]);
        EXPECT_TRUE(state.achievements.championachievementStatus[badge][3]);

        bookStreetLoss(state, player);
        bookChampionshipLoss(player);
        for (const RaceKind kind : {RaceKind::Street, RaceKind::Championship}) {
            EXPECT_EQ(player.outcomes.of(kind, driving).wins, 1);
            EXPECT_EQ(player.outcomes.of(kind, driving).loses, 1);
        }
    }
}

TEST_F(Books, ALossCostsTenReputationOrNothing)
{
    player.reputationrace = 9;
    player.reputationchamp = 10;
    // With 9 points there are not ten to take, so no score is reported and nothing changes; 10 is
    // just enough and leaves 0.
    EXPECT_EQ(bookStreetLoss(state, player).score, std::nullopt);
    EXPECT_EQ(player.reputationrace, 9);
    EXPECT_EQ(bookChampionshipLoss(player).score, 0);
    EXPECT_EQ(player.reputationchamp, 0);
}

TEST_F(Books, TheLastChampionshipPaysLikeAnyOther)
{
    progress.champnumber = kChampionshipCount;
    player.driving = {GearsAndGas, On};
    EXPECT_EQ(bookChampionshipWin(state, player, progress).achievement, 152);
    // The prize is looked up after the booking, so current() must still give the one that was
    // paid.
    EXPECT_EQ(player.coins, progress.current().champprize + 100);
}

TEST_F(Books, NothingOverflows)
{
    state.series.racebasebet = Coins::kCeiling;
    player.reputationrace = std::numeric_limits<int>::max();
    EXPECT_EQ(bookStreetWin(state, player).score, std::numeric_limits<int>::max());
    EXPECT_EQ(state.series.racebasebet, Coins::kCeiling);
}

} // namespace
} // namespace game
