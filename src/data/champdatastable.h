#pragma once

#include "data/career.h"
#include "data/numbered.h"
#include "data/save_file.h"

namespace game {

/// Whom the player meets in every race of every championship.
class LineUp {
public:
    const Opponent& opponent(int champnumber, int race) const { return opponents_[champnumber][race]; }

    static constexpr SaveFile kFile{"championsstable1.json", SaveFile::Kind::Reference};
    static LineUp defaults();
    void mapFields(const RecordFields& file);

private:
    Numbered<Numbered<Opponent, kMaxRaces>, kChampionshipCount> opponents_;
};

} // namespace game
