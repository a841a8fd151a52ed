#pragma once

#include "data/cardata.h"
#include "data/cardatastable.h"
#include "data/champdata.h"
#include "data/seconddata.h"
#include "modules/context.h"

namespace game {

/// The race about to be run, as the save files describe it when the race screen is entered.
struct RaceSetup {
    explicit RaceSetup(const Context& context);

    const CarModel& heroModel() const { return catalogue.generalinfo[cars.chosencar]; }
    ControlMethod method() const { return player.driving.carcontrolmethod; }

    PlayerRecord player;
    CarList cars;
    CarCatalogue catalogue;
    ChampionshipProgress progress;

    bool championship;
    int raceNumber; ///< In the championship, or in the run of wins. It sets the reaction limits.
    Opponent opponent;
    int nitrolevel; ///< 0 for a car with no nitro.
    double nitroGain;
};

} // namespace game
