#pragma once

#include "data/numbered.h"

namespace game {

inline constexpr int kChampionshipCount = 25;
inline constexpr int kMaxRaces = 10;

/// A championship's rival in one race: a catalogue car, tuned.
struct Opponent {
    int id = 0; ///< The car id.
    int hpower = 0;
    int weight = 0; ///< Kilograms.

    /// The player needs strictly more than this to win.
    double powerToWeight() const { return static_cast<double>(hpower) / weight; }
};

/// A championship as designed: the one source of both championship records' defaults. Screens read those
/// records, not this.
struct CareerStage {
    int prize;
    Numbered<Opponent, kMaxRaces> field; ///< Empty past the last race.

    int races() const;
    /// The files name an opponent for all ten races; past the last race it stays the last one.
    const Opponent& opponent(int race) const;
};

const Numbered<CareerStage, kChampionshipCount>& career();

} // namespace game
