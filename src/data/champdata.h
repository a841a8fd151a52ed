#pragma once

#include "data/career.h"
#include "data/coins.h"
#include "data/driving_options.h"
#include "data/numbered.h"
#include "data/save_file.h"

#include <algorithm>
#include <string>

namespace game {

/// One championship and how far the player has come in it.
struct Championship {
    Coins champprize;          ///< Both the entry fee and the prize.
    std::string champprizetxt; ///< That amount as the list shows it.
    int maxraces = 1;
    int currentrace = 1;               ///< As booked. Read `raceDue()` instead.
    bool activated = false;            ///< The fee is paid. Only a lost race cancels it.
    bool onewin = false;               ///< The championship before this one has been won.
    Numbered<bool, kBadgeCount> badge; ///< By `DrivingOptions::badge()`.

    /// The race to run next. `currentrace` passes `maxraces` between the last finish and the prize; if the
    /// game ends just then, the last race is due again.
    int raceDue() const { return std::min(currentrace, maxraces); }
    bool isLastRace() const { return raceDue() == maxraces; }
};

/// The player's progress through the championships, by championship number.
struct ChampionshipProgress {
    int champtotal = kChampionshipCount;
    int champnumber = 1;                       ///< The championship being run.
    std::string currentchampname = "Junior 0"; ///< Its label, in the language it was chosen in.
    Numbered<Championship, kChampionshipCount> champinfo;

    Championship& current() { return champinfo[champnumber]; }
    const Championship& current() const { return champinfo[champnumber]; }
    bool isUnlocked(int number) const { return number == 1 || champinfo[number].onewin; }

    static constexpr SaveFile kFile{"champions1.json", SaveFile::Kind::Progress};
    static ChampionshipProgress defaults();
    void mapFields(const RecordFields& file);
};

} // namespace game
