#pragma once

#include "data/champdata.h"
#include "data/seconddata.h"
#include "data/shared_state.h"

#include <optional>

/// What a finished race does to the stake, the coins, the reputations and the championships.
namespace game {

enum class RaceResult {
    StreetWon,
    StreetLost,
    StageWon, ///< A championship's race that was not its last.
    ChampionshipWon,
    ChampionshipLost,
};

/// `championship` is as it stood before the race.
RaceResult resultOf(const SharedState& state, const Championship& championship);

/// What the game service is to hear of a result.
struct Booking {
    std::optional<int> score;       ///< The reputation that changed, as it is now.
    std::optional<int> achievement; ///< The number of the one that was earned.
};

/// The pot becomes the amount won, then grows by a bonus for the way of driving.
Booking bookStreetWin(SharedState& state, PlayerRecord& player);
Booking bookStreetLoss(SharedState& state, PlayerRecord& player);
/// Pays the prize, awards the badge and unlocks the next championship. This one stays entered.
Booking bookChampionshipWin(SharedState& state, PlayerRecord& player, ChampionshipProgress& progress);
Booking bookChampionshipLoss(PlayerRecord& player);

/// Ends the series and gives what it pays: the amount won, or nothing after a loss.
Coins stopSeries(SharedState& state);

} // namespace game
