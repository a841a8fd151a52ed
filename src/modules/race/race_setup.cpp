/*
 * Gathers what a race needs from the save records and the shared state into one snapshot. The kind
 * of race settles where its number and opponent come from: the championship's progress and
 * line-up, or the run of street wins and the test car.
 */
#include "modules/race/race_setup.h"

#include "data/champdatastable.h"
#include "data/counting.h"
#include "data/imprdata.h"
#include "data/imprdataoncar.h"

namespace game {
namespace {

Opponent streetOpponent(const SharedState& state, const CarCatalogue& catalogue)
{
    const int id = state.setup.testcarid;
    const CarModel& stock = catalogue.generalinfo[id];
    return {id, raised(stock.originalhpower, state.series.enemystronger),
            stock.originalweight - SharedState::Enemy::enemylighter};
}

} // namespace

// Members are initialised in the order in which the header declares them, and later ones read
// earlier ones: opponent needs raceNumber, and nitroGain needs nitrolevel. Reordering the fields
// would make these read unset values.
RaceSetup::RaceSetup(const Context& context)
    : player(context.saves.loadRecord<PlayerRecord>()),
      cars(context.saves.loadRecord<CarList>()),
      catalogue(context.saves.loadRecord<CarCatalogue>()),
      progress(context.saves.loadRecord<ChampionshipProgress>()),
      championship(context.state.setup.racekind == RaceKind::Championship),
      raceNumber(championship ? progress.current().raceDue() : context.state.series.kontranumber),
      opponent(championship ? context.saves.loadRecord<LineUp>().opponent(progress.champnumber, raceNumber)
                            : streetOpponent(context.state, catalogue)),
      nitrolevel(context.saves.loadRecord<FittedParts>().nitrolevel(cars.chosencar)),
      nitroGain(nitrolevel > 0
                    ? context.saves.loadRecord<PartsCatalogue>().part(PartKind::Nitro, nitrolevel).gainpower
                    : 0)
{}

} // namespace game
