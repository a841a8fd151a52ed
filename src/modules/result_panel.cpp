/*
 * Turns the end of a race into saved records, a card on the screen and an answer from the player.
 * `bookRace` has to come first: it fills the summary, lets the booking change the player record
 * and saves the outcome. `raceCompleteShowItems` then reports what the booking carries, builds the
 * card from the summary and moves the win counter on. The card's buttons call back into the panel,
 * which leaves the answer in the shared `racecompletePhase`.
 */
#include "modules/result_panel.h"

#include "config.h"

namespace game {
namespace {

/// Exactly this win in a row ends a street series; a longer run goes on until a loss.
constexpr int kLastWinOfSeries = 10;
constexpr int kResultsPerInterstitial = 3;

} // namespace

ResultPanel::ResultPanel(Context& context)
    : context_(context),
      texts_(generalTexts(context.saves.loadRecord<PlayerRecord>().languagechosen)),
      progress_(context.saves.loadRecord<ChampionshipProgress>()),
      scope_(context.engine.scheduler())
{}

void ResultPanel::bookRace()
{
    const SharedState& state = context_.state;
    const RaceResult result = resultOf(state, progress_.current());
    // Filled before `book` gets the state and `progress_`, so the card shows the stake and the
    // championship as they were before booking. `kontranumber` still stands for this race: counted
    // from 1, the tenth win in a row reads 10 here and turns to 11 only in
    // `raceCompleteShowItems`.
    summary_ = {.result = result,
                .falsestart = state.outcome.falsestart,
                .seriesOver =
                    result == RaceResult::StreetWon && state.series.kontranumber == kLastWinOfSeries,
                .amountWon = state.series.racebasebet,
                .championship = progress_.current()};
    // A won stage saves nothing here and leaves `booking_` as it was constructed.
    if (result == RaceResult::StageWon)
        return;
    // As stored now, since a restore from the cloud may have arrived during the race.
    auto player = context_.saves.loadRecord<PlayerRecord>();
    booking_ = book(result, player);
    // The prize and the championship that it closes are saved together.
    context_.saves.asOneSave([&] {
        context_.saves.saveRecord(player);
        if (result == RaceResult::ChampionshipWon)
            context_.saves.saveRecord(progress_);
    });
}

void ResultPanel::raceCompleteShowItems(Group& group)
{
    SharedState& state = context_.state;
    state.traction.tcscounter = 0;
    state.traction.tcslosecontrol = false;

    if (booking_.score)
        submitReputationScore(*booking_.score);
    if (booking_.achievement)
        context_.achievements.checkachieve(*booking_.achievement);

    // The choices capture `this`, so the panel must outlive the card's buttons.
    const ResultCard::Choices choices{.next = [this] { closeandchooseFunction(AfterRace::Next); },
                                      .stop = [this] { stop(); },
                                      .watchVideo = [this] { watchVideo(); }};
    // After the achievement check, which may have raised its notice over the top of the screen.
    card_.reset(group.add<ResultCard>(texts_, summary_.value(), choices, context_.achievements.uncovered()));
    paceInterstitials(summary_->result);
    // Only after the summary has used the old value. A loss sets it back to 1, the number of the
    // first race in a new series.
    state.series.kontranumber = state.outcome.racewon ? state.series.kontranumber + 1 : 1;
}

Booking ResultPanel::book(RaceResult result, PlayerRecord& player)
{
    switch (result) {
    case RaceResult::StreetWon:
        return bookStreetWin(context_.state, player);
    case RaceResult::StreetLost:
        return bookStreetLoss(context_.state, player);
    case RaceResult::ChampionshipWon:
        return bookChampionshipWin(context_.state, player, progress_);
    case RaceResult::ChampionshipLost:
        return bookChampionshipLoss(player);
    case RaceResult::StageWon:
        break;
    }
    return {};
}

void ResultPanel::submitReputationScore(int score) const
{
    if (GameService* service = context_.gdata.gameservices)
        service->submitScore(config::leaderboardId, score);
}

// A championship win asks at once. If that shows an advert, the counter goes to 0 and then 1, so
// the second check does not ask again. Otherwise each result adds one, and the third asks.
void ResultPanel::paceInterstitials(RaceResult result) const
{
    if (result == RaceResult::ChampionshipWon)
        offerInterstitial();
    if (++context_.state.outcome.adscounter >= kResultsPerInterstitial)
        offerInterstitial();
}

void ResultPanel::offerInterstitial() const
{
    // With nothing loaded the counter is kept, so a count of 3 becomes 4 at the next result and
    // asks again; hence the test is `>=`.
    if (!context_.ads.isLoadedInterstitial())
        return;
    context_.state.outcome.adscounter = 0;
    context_.ads.showInterstitial();
}

void ResultPanel::stop() const
{
    if (const Coins payout = stopSeries(context_.state); payout > 0)
        context_.saves.changeRecord<PlayerRecord>([payout](PlayerRecord& player) { player.coins += payout; });
    closeandchooseFunction(AfterRace::RaceKinds);
}

void ResultPanel::watchVideo() const
{
    if (!context_.ads.isLoadedVideo())
        return;
    // Connected before the video starts, so the signal cannot come too early. The amount is read
    // when the signal fires.
    context_.ads.stakeDoubled().connect(
        scope_, [this] { card_->showAmountWon(context_.state.series.originalracebasebet); });
    context_.ads.showRewardVideo();
}

void ResultPanel::closeandchooseFunction(AfterRace answer) const
{
    card_->withdraw();
    context_.state.outcome.racecompletePhase = answer;
}

} // namespace game
