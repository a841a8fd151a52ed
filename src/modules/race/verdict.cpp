/*
 * Turns the counts gathered in the shared state into one Verdict for an upshift. The state is only
 * read here, so acting on the result, wrongShift included, is left to the caller.
 */
#include "modules/race/verdict.h"

namespace game {
namespace {

constexpr Numbered<double, 11> kReactionLimits{{15, 15, 10, 6, 5, 4, 3, 2, 1, 1, 0.7}};

constexpr Verdict kFallBack{.opponentGains = false, .mood = ChatMood::Good};
constexpr Verdict kGain{};
/// The driving was good; the car is not.
constexpr Verdict kGainInGoodMood{.mood = ChatMood::Good};
constexpr Verdict kGainForEarlyShift{.wrongShift = true};
constexpr Verdict kSilentGain{.mood = ChatMood::None, .wrongShift = true};

} // namespace

std::optional<double> reactionLimit(int race)
{
    if (race > decltype(kReactionLimits)::size())
        return std::nullopt;
    return kReactionLimits[race];
}

Verdict judgeUpshift(const SharedState& state, ControlMethod method, double powerbonus)
{
    const SharedState::Reactions& reactions = state.reactions;
    const bool championship = state.setup.racekind == RaceKind::Championship;
    // On the street equal power is enough even without a bonus; in a championship it is not, and
    // the bonus is ignored.
    const bool strongEnough = championship ? state.hero.heropower > state.enemy.enemypower
                                           : state.hero.heropower + powerbonus >= state.enemy.enemypower;
    const bool outclassed = championship && !strongEnough;
    const bool timely = inTime(reactions.reactioncounter, reactions.shiftreactionnumber);
    const bool clean = timely && state.traction.tcsreactioncounter <= kTcsreactionlimit;

    switch (method) {
    case ControlMethod::GasOnly:
        if (reactions.firstreactioncounter > reactions.firstreactionnumber || outclassed || !clean)
            return kGain;
        // A championship car that gets this far is strong enough, so kGainInGoodMood comes up only
        // on the street.
        return strongEnough ? kFallBack : kGainInGoodMood;
    case ControlMethod::GearsOnly:
        if (reactions.reactioncounter == 0)
            return kGainForEarlyShift;
        // With 0 handled above, this is a late shift, such as 7 against a limit of 6. A
        // championship car that is not stronger lands here even when timely.
        if (!timely || outclassed)
            return kSilentGain;
        return clean && strongEnough && reactions.wrongshifts == 0 ? kFallBack : kGain;
    case ControlMethod::GearsAndGas:
        break;
    }
    return clean && strongEnough ? kFallBack : kGain;
}

} // namespace game
