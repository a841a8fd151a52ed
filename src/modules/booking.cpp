/*
 * Turns the result of a race into changes of the shared state and the player's record. The booking
 * functions adjust stake, coins, reputation and win or loss counts in place and return what the
 * game service should hear. Nothing is saved here, so the caller has to store the records it
 * passed in. A championship win sets `currentrace` back to 1, so `resultOf` must run before the
 * booking.
 */
#include "modules/booking.h"

#include "data/achievement.h"
#include "data/counting.h"

#include <utility>

namespace game {
namespace {

constexpr int kChampionshipReputation = 10;
constexpr int kLossPenalty = 10;

struct Bonus {
    Coins pot;
    int reputation;
};

/// By `DrivingOptions::badge()`: gas only, gears only and both, without traction control and then with it.
constexpr Numbered<Bonus, kBadgeCount> kStreetBonus{
    {{{10, 10}, {20, 5}, {40, 20}, {5, 1}, {10, 2}, {20, 3}}}};

int raise(int& value, int gain)
{
    return value = raised(value, gain);
}

/// A reputation that cannot pay the whole penalty is left alone.
std::optional<int> penalise(int& reputation)
{
    // A reputation of 10 falls to 0, while 9 stays 9 and yields no score, so a penalty never takes
    // it below zero.
    if (reputation < kLossPenalty)
        return std::nullopt;
    return reputation -= kLossPenalty;
}

/// Gives the achievement, and raises its flag for the run, unless the player's record already shows it.
std::optional<int> earnOnce(int number, bool& recorded, bool& flag)
{
    // The exchange marks the record and tells its former value in one step, so a second call finds
    // true and returns no number.
    if (std::exchange(recorded, true))
        return std::nullopt;
    flag = true;
    return number;
}

} // namespace

RaceResult resultOf(const SharedState& state, const Championship& championship)
{
    if (state.setup.racekind != RaceKind::Championship)
        return state.outcome.racewon ? RaceResult::StreetWon : RaceResult::StreetLost;
    if (!state.outcome.racewon)
        return RaceResult::ChampionshipLost;
    return championship.isLastRace() ? RaceResult::ChampionshipWon : RaceResult::StageWon;
}

Booking bookStreetWin(SharedState& state, PlayerRecord& player)
{
    const Bonus& bonus = kStreetBonus[player.driving.badge()];
    // The amount won is kept before the bonus goes in. With a stake of 50 and a bonus of 10,
    // `originalracebasebet` is 50 and `racebasebet` 60.
    state.series.originalracebasebet = state.series.racebasebet;
    state.series.racebasebet += bonus.pot;
    raise(player.outcomes.of(RaceKind::Street, player.driving).wins, 1);
    return {raise(player.reputationrace, bonus.reputation),
            earnOnce(achievement::kFirstWin, player.streetfirstwin, state.achievements.firstwinachievement)};
}

Booking bookStreetLoss(SharedState& state, PlayerRecord& player)
{
    state.series.racebasebet = kRestingPot;
    raise(player.outcomes.of(RaceKind::Street, player.driving).loses, 1);
    return {penalise(player.reputationrace), earnOnce(achievement::kFirstLoss, player.streetfirstlose,
                                                      state.achievements.firstloseachievement)};
}

Booking bookChampionshipWin(SharedState& state, PlayerRecord& player, ChampionshipProgress& progress)
{
    const int number = progress.champnumber;
    const int badge = player.driving.badge();
    Championship& won = progress.current();
    won.currentrace = 1;
    won.badge[badge] = true;
    // The last championship has no successor to unlock, so the index `number + 1` stays within the
    // count.
    if (number < kChampionshipCount)
        progress.champinfo[number + 1].onewin = true;
    state.achievements.championachievementStatus[badge][number] = true;

    player.coins += won.champprize;
    raise(player.outcomes.of(RaceKind::Championship, player.driving).wins, 1);
    return {raise(player.reputationchamp, kChampionshipReputation), achievement::forBadge(number, badge)};
}

Booking bookChampionshipLoss(PlayerRecord& player)
{
    raise(player.outcomes.of(RaceKind::Championship, player.driving).loses, 1);
    return {.score = penalise(player.reputationchamp)};
}

Coins stopSeries(SharedState& state)
{
    // The payout is read after `stop()` and only returned: adding it to the player's coins is left
    // to the caller.
    state.series.stop();
    return state.outcome.racewon ? state.series.originalracebasebet : 0;
}

} // namespace game
