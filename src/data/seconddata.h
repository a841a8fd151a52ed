#pragma once

#include "data/coins.h"
#include "data/driving_options.h"
#include "data/language.h"
#include "data/numbered.h"
#include "data/race_kind.h"
#include "data/save_file.h"

#include <array>
#include <optional>

namespace game {

enum class Switch { On = 0, Off = 1 };

constexpr Switch toggled(Switch position)
{
    return position == Switch::On ? Switch::Off : Switch::On;
}

enum class Consent { NoAnswer = 0, Agreed = 1, Declined = 2 };

/// How often the player has won and lost, for each kind of race and way of driving.
class OutcomeCounters {
public:
    struct Tally {
        int wins = 0; ///< Of a street race or of a whole championship.
        int loses = 0;
    };

    Tally& of(RaceKind kind, DrivingOptions options)
    {
        return tallies_.at(static_cast<std::size_t>(kind))[options.badge()];
    }

private:
    std::array<Numbered<Tally, kBadgeCount>, 3> tallies_;
};

/// The player's coins, reputations, settings and statistics.
struct PlayerRecord {
    Coins coins = 100;
    int reputationrace = 0; ///< From street races.
    int reputationchamp = 0;
    int reputationstory = 0;

    Switch musiconoff = Switch::On;
    Switch soundsonoff = Switch::On;
    Language languagechosen = Language::NotChosen;
    /// Only a copy, which nothing reads: the answer that counts is a preference. Until the consent screens
    /// set it, the file keeps whatever it holds.
    std::optional<Consent> gdprchecks;
    DrivingOptions driving;

    bool streetfirstwin = false;  ///< A street race has been won.
    bool streetfirstlose = false; ///< A street race has been lost.
    OutcomeCounters outcomes;

    static constexpr SaveFile kFile{"seconddata.json", SaveFile::Kind::Progress};
    static PlayerRecord defaults() { return {}; }
    void mapFields(const RecordFields& file);
};

} // namespace game
