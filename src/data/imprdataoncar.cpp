/*
 * Keeps two tables of flags for each kind of part, one for what was bought and one for what is
 * fitted. A purchase sets both, and the level queries scan one of them from the top. The file
 * stores both tables at their full size.
 */
#include "data/imprdataoncar.h"

#include "data/imprdata.h"
#include "data/record_fields.h"
#include "data/stock_cars.h"

#include <string>

namespace game {

int FittedParts::fittedLevel(PartKind kind, int car) const
{
    return highest(active_[kind][car]);
}

int FittedParts::nitrolevel(int car) const
{
    return highest(bought_[PartKind::Nitro][car]);
}

void FittedParts::buy(PartKind kind, int car, int level)
{
    bought_[kind][car][level] = true;
    // Clearing the row leaves one fitted level, while `bought_` keeps them all: after nitro 3 and
    // then 2, `fittedLevel()` gives 2 but `nitrolevel()` gives 3.
    active_[kind][car] = {};
    active_[kind][car][level] = true;
}

void FittedParts::mapFields(const RecordFields& file)
{
    for (const PartKindInfo& info : kPartKinds) {
        const std::string word(info.word);
        mapTable(file[word + "Buy"], bought_[info.kind]);
        mapTable(file[word + "Active"], active_[info.kind]);
        reserveCount(file[word + "Id"]);
        file[word].reserveEmptyList();
    }
    reserveCount(file["theherocar"]);
    reservePartsHead(file);
}

int FittedParts::highest(const Levels& levels)
{
    int level = kMaxPartLevel;
    // The bound is tested first because `levels[0]` throws; with no flag set, the loop ends at 0.
    while (level > 0 && !levels[level])
        --level;
    return level;
}

void FittedParts::mapTable(const RecordFields& rows, Table& table)
{
    for (int car = 1; car <= kRoom; ++car) {
        // Used up before the next row is taken, since lengthening the JSON array may move its
        // rows.
        const RecordFields row = rows[car];
        for (int level = 1; level <= kRoom; ++level) {
            // Beyond the cars and the levels that there are, the flags are never read.
            if (car <= kCarCount && level <= kMaxPartLevel)
                row[level].map(table[car][level]);
            else
                row[level].reserve(0);
        }
    }
}

void FittedParts::reserveCount(const RecordFields& list)
{
    for (int number = 1; number <= kRoom; ++number)
        list[number].reserve(number);
}

} // namespace game
