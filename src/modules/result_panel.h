#pragma once

#include "modules/context.h"
#include "modules/result_card.h"

namespace game {

/// Books a race's outcome, shows it, and acts on the player's choice. Make it before the race, and drop it
/// before its group is removed.
class ResultPanel {
public:
    explicit ResultPanel(Context& context);

    /// Once a race. The player's answer goes to `racecompletePhase`.
    void raceCompleteShowItems(Group& group);

private:
    Booking book(RaceResult result, PlayerRecord& player);
    void settle(RaceResult result);
    void submitReputationScore(int score) const;
    void paceInterstitials(RaceResult result) const;
    void offerInterstitial() const;

    void stop() const;
    void watchVideo() const;
    void closeandchooseFunction(AfterRace answer) const;

    Context& context_;
    const GeneralTexts& texts_;
    /// From before the race, which has moved the stored one on by the time the panel opens.
    ChampionshipProgress progress_;
    Owned<ResultCard> card_;
    Scope scope_;
};

} // namespace game
