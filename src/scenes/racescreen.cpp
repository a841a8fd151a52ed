/*
 * Runs one race and then leaves for the screen the player asked for. Creation builds and starts
 * the race driver, and once the screen is shown a step in each frame looks for the result panel's
 * answer in the shared outcome state. The driver lives from creation to the first hide call,
 * whatever its phase.
 */
#include "scenes/racescreen.h"

#include <utility>

namespace game {

void RaceScreen::create()
{
    state().reactions.clearShifts();
    // The callback looks the button up when it runs, so it must not run before the back arrow is
    // added below.
    driver_.emplace(context(), view(), [this] { backBtnRaceScreen_->setVisible(false); });
    driver_->fireup();
    backBtnRaceScreen_ = &addBackArrow("backBtnRaceScreen", [this] { raceBackFunction(); });
}

void RaceScreen::show(Phase phase)
{
    if (phase != Phase::Did)
        return;
    scope().eachFrame([this] { raceRouterFunction(); });
    applySwitches();
}

void RaceScreen::hide(Phase phase)
{
    driver_.reset();
    Screen::hide(phase);
}

void RaceScreen::raceBackFunction()
{
    state().series.stop();
    clickAndGoTo(scene::kRaceKinds);
}

void RaceScreen::raceRouterFunction()
{
    // Reading puts Undecided back, so one answer causes one change of screen and not another in
    // the next frame.
    switch (std::exchange(state().outcome.racecompletePhase, AfterRace::Undecided)) {
    case AfterRace::Undecided:
        break;
    case AfterRace::Next:
        goToNextRace();
        break;
    case AfterRace::Garage:
        goTo(scene::kGarage);
        break;
    case AfterRace::Workshop:
        goTo(scene::kWorkshop);
        break;
    case AfterRace::RaceKinds:
        goTo(scene::kRaceKinds);
        break;
    }
}

void RaceScreen::goToNextRace()
{
    // A championship goes on only after a win that was not its last race; a loss or the final win
    // leads to the list.
    if (state().setup.racekind != RaceKind::Championship)
        cutTo(scene::kStreetSetup);
    else if (state().outcome.racewon && !driver_->lastOfChampionship())
        goTo(scene::kNextRace);
    else
        goTo(scene::kChampionships);
}

} // namespace game
