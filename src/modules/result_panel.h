#pragma once

#include "modules/context.h"
#include "modules/result_card.h"

#include <optional>

namespace game {

/// Books a race's outcome, shows it, and acts on the player's choice. Make it before the race, and drop it
/// before its group is removed.
class ResultPanel {
public:
    explicit ResultPanel(Context& context);

    /// Once a race, the moment it ends: books the outcome into the records and saves them, within whatever
    /// unit the caller saves, so that a kill before the panel shows loses none of it.
    void bookRace();
    /// Once a race, after `bookRace`: shows the booking and tells the game service of it. The player's answer
    /// goes to `racecompletePhase`.
    void raceCompleteShowItems(Group& group);

private:
    Booking book(RaceResult result, PlayerRecord& player);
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
    /// What `bookRace` booked, for the panel to show.
    std::optional<ResultCard::Summary> summary_;
    Booking booking_;
    Owned<ResultCard> card_;
    Scope scope_;
};

} // namespace game
