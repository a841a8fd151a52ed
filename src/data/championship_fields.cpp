/*
 * Names the fields that the progress and line-up files have in common, so that both map the same
 * shape. The opponents' car, horsepower and weight are left to the callers, which reach them
 * through the same key builder.
 */
#include "data/championship_fields.h"

#include <string>

namespace game {
namespace {

void mapChampionship(const RecordFields& row, Championship& championship)
{
    row["champprize"].map(championship.champprize);
    row["champprizetxt"].map(championship.champprizetxt);
    row["maxraces"].map(championship.maxraces, 1, kMaxRaces);
    // No upper limit is tied to the number of races, since the value may stand one past it until
    // the prize is paid; `raceDue()` caps it.
    row["currentrace"].map(championship.currentrace, 1);
    row["activated"].map(championship.activated);
    row["onewin"].map(championship.onewin);
    for (int badge = 1; badge <= kBadgeCount; ++badge)
        row["badge" + std::to_string(badge)].map(championship.badge[badge]);
}

void reserveEnemyLists(const RecordFields& file)
{
    constexpr int kLists = 10;
    // Every list gets the same ten values, one per race number.
    constexpr Numbered<int, kMaxRaces> kCars{{3, 7, 9, 10, 1, 1, 1, 1, 1, 1}};
    for (int list = 1; list <= kLists; ++list) {
        const RecordFields cars = file["champ" + std::to_string(list) + "enemyid"].reserved();
        for (int race = 1; race <= kMaxRaces; ++race)
            cars[race].reserve(kCars[race]);
    }
}

} // namespace

void mapChampionships(const RecordFields& file, ChampionshipProgress& progress)
{
    const RecordFields head = file["champgeneral"][1];
    head["champtotal"].map(progress.champtotal, 1, kChampionshipCount);
    head["champnumber"].map(progress.champnumber, 1, kChampionshipCount);
    head["currentchampname"].mapLabel(progress.currentchampname);
    head["something2"].reserve("test");

    for (int number = 1; number <= kChampionshipCount; ++number) {
        const RecordFields row = file["champinfo"][number];
        mapChampionship(row, progress.champinfo[number]);
        row["name"].reserve("Πρωτάθλημα " + std::to_string(number));
        for (int race = 1; race <= kMaxRaces; ++race) {
            // Both callers give these two columns the same 0, so they are handled here and not
            // with the opponents.
            opponentField(file, number, race, "FS").reserve(0);
            opponentField(file, number, race, "HL").reserve(0);
        }
    }
    reserveEnemyLists(file);
}

RecordFields opponentField(const RecordFields& file, int champnumber, int race, std::string_view column)
{
    // The column is appended to the key: race 3 with "HP" gives "enemy3idHP", and with no column
    // "enemy3id".
    return file["champinfo"][champnumber][("enemy" + std::to_string(race) + "id").append(column)];
}

} // namespace game
