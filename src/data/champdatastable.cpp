/*
 * Fills the line-up from the career's design and maps it to a file shaped like the progress file,
 * of which only the opponents are kept.
 */
#include "data/champdatastable.h"

#include "data/championship_fields.h"
#include "data/stock_cars.h"

namespace game {

LineUp LineUp::defaults()
{
    LineUp lineUp;
    for (int number = 1; number <= kChampionshipCount; ++number) {
        // Championship 1 has four races, so its races 5 to 10 repeat the fourth opponent, car 3.
        for (int race = 1; race <= kMaxRaces; ++race)
            lineUp.opponents_[number][race] = career()[number].opponent(race);
    }
    return lineUp;
}

void LineUp::mapFields(const RecordFields& file)
{
    // A throwaway progress gives the shared fields something to map to.
    auto unread = ChampionshipProgress::defaults();
    mapChampionships(file.reserved(), unread);

    for (int number = 1; number <= kChampionshipCount; ++number) {
        for (int race = 1; race <= kMaxRaces; ++race) {
            Opponent& rival = opponents_[number][race];
            opponentField(file, number, race).map(rival.id, 1, kCarCount);
            opponentField(file, number, race, "HP").map(rival.hpower, 1);
            // A weight of at least 1 keeps the power-to-weight division away from zero.
            opponentField(file, number, race, "WG").map(rival.weight, 1);
        }
    }
}

} // namespace game
