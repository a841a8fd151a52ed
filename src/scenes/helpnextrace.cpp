/*
 * Shows plain black and, once fully on screen, clears the shifts and starts the race.
 */
#include "scenes/helpnextrace.h"

namespace game {

void NextRaceScreen::create()
{
    view().add<Shape>(screen().bounds(), engine::kBlack);
}

void NextRaceScreen::show(Phase phase)
{
    if (phase != Phase::Did)
        return;
    state().reactions.clearShifts();
    goTo(scene::kRace);
}

} // namespace game
