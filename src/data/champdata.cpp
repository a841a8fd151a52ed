#include "data/champdata.h"

#include "data/championship_fields.h"
#include "data/stock_cars.h"

namespace game {
namespace {

/// The first championship's own list of opponents, which differs from its line-up and is never raced.
constexpr Numbered<Opponent, 4> kFirstListing{{{{1, 50, 900}, {2, 51, 900}, {3, 52, 900}, {4, 53, 900}}}};

const Opponent& listedOpponent(int champnumber, int race)
{
    const bool listedApart = champnumber == 1 && race <= decltype(kFirstListing)::size();
    return listedApart ? kFirstListing[race] : career()[champnumber].opponent(race);
}

} // namespace

ChampionshipProgress ChampionshipProgress::defaults()
{
    ChampionshipProgress progress;
    for (int number = 1; number <= kChampionshipCount; ++number) {
        Championship& championship = progress.champinfo[number];
        championship.champprize = career()[number].prize;
        championship.champprizetxt = championship.champprize.withUnit();
        championship.maxraces = career()[number].races();
    }
    return progress;
}

void ChampionshipProgress::mapFields(const RecordFields& file)
{
    mapChampionships(file, *this);
    for (int number = 1; number <= kChampionshipCount; ++number) {
        for (int race = 1; race <= kMaxRaces; ++race) {
            // The opponents that the file lists are never read: the race and the ladder take the line-up's.
            const Opponent& listed = listedOpponent(number, race);
            opponentField(file, number, race).reserve(listed.id);
            opponentField(file, number, race, "HP").reserve(listed.hpower);
            opponentField(file, number, race, "WG").reserve(listed.weight);
        }
    }
}

} // namespace game
