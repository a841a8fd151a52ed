#pragma once

#include "data/shared_state.h"

#include <optional>

namespace game {

/// A loss of grip that lasts more frames than this spoils the rest of the race.
inline constexpr int kTcsreactionlimit = 100;

/// The most ticks that make a good start or shift in the `race`th race of a run, counted from 1.
/// Nothing beyond the eleventh: the limits then stay as the race before left them.
std::optional<double> reactionLimit(int race);

/// A count of 0 is too early, which is why a limit below 1 can never be met.
constexpr bool inTime(int count, double limit)
{
    return count > 0 && count <= limit;
}

/// What an upshift does to the race.
struct Verdict {
    bool opponentGains = true;     ///< Otherwise it falls back.
    ChatMood mood = ChatMood::Bad; ///< `None` leaves the mood and the chat as they are.
    bool wrongShift = false;       ///< Counts in `wrongshifts`.

    friend constexpr bool operator==(Verdict, Verdict) = default;
};

/// Judges the upshift that has just been made. `powerbonus` is the head start, as power a kilogram, that the
/// player has in a street race; a championship needs a car that is strictly stronger than the opponent's.
Verdict judgeUpshift(const SharedState& state, ControlMethod method, double powerbonus);

} // namespace game
