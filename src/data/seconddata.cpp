/*
 * Ties the members of `PlayerRecord` to their names in the save file. `mapFields` passes members
 * to `map` by reference, going through a local bool for the two switches, and builds the counters'
 * names from three word tables. Names that have no member in the record are reserved with a number
 * instead.
 */
#include "data/seconddata.h"

#include "data/record_fields.h"

#include <string>
#include <string_view>
#include <utility>

namespace game {
namespace {

template <class Code>
using Word = std::pair<Code, std::string_view>;

// The words are pieces of the file's keys: changing one would look for its counters under a new
// name and miss those already stored. Each is paired with its enum value, so the order of rows
// carries no meaning.
constexpr std::array<Word<RaceKind>, 3> kKindWords{
    {{RaceKind::Street, "street"}, {RaceKind::Championship, "champ"}, {RaceKind::Story, "story"}}};
constexpr std::array<Word<ControlMethod>, 3> kMethodWords{{{ControlMethod::GasOnly, "Gas"},
                                                           {ControlMethod::GearsOnly, "Gears"},
                                                           {ControlMethod::GearsAndGas, "GasGears"}}};
constexpr std::array<Word<TractionControl>, 2> kTractionWords{
    {{TractionControl::On, "TCSon"}, {TractionControl::Off, "TCSoff"}}};

/// The 36 counters run from "streetwinsGasTCSon" to "storylosesGasGearsTCSoff".
void mapOutcomes(const RecordFields& file, OutcomeCounters& outcomes)
{
    // Championship, `GearsOnly` and `Off` give "champwinsGearsTCSoff" and "champlosesGearsTCSoff".
    // `tally` must stay a reference, or `map` would work on a copy and not on the record.
    for (const auto& [kind, kindWord] : kKindWords) {
        for (const auto& [method, methodWord] : kMethodWords) {
            for (const auto& [traction, tractionWord] : kTractionWords) {
                const std::string driving = std::string(methodWord).append(tractionWord);
                auto& tally = outcomes.of(kind, {method, traction});
                file[std::string(kindWord) + "wins" + driving].map(tally.wins);
                file[std::string(kindWord) + "loses" + driving].map(tally.loses);
            }
        }
    }
}

/// Any number but 0 is off.
void mapSwitch(const RecordFields& field, Switch& position)
{
    // The local starts from the present position and is copied back afterwards, so the switch
    // keeps its value if `map` leaves the bool alone.
    bool off = position == Switch::Off;
    field.map(off);
    position = off ? Switch::Off : Switch::On;
}

void reserveNumbered(const RecordFields& file, const std::string& stem, int count)
{
    // Counts from 1 and includes `count`: "besttime" with 10 covers "besttime1" to "besttime10".
    for (int number = 1; number <= count; ++number)
        file[stem + std::to_string(number)].reserve(0);
}

} // namespace

void PlayerRecord::mapFields(const RecordFields& file)
{
    file["coins"].map(coins);
    file["reputationrace"].map(reputationrace);
    file["reputationchamp"].map(reputationchamp);
    file["reputationstory"].map(reputationstory);
    mapSwitch(file["musiconoff"], musiconoff);
    mapSwitch(file["soundsonoff"], soundsonoff);
    file["languagechosen"].map(languagechosen, Language::NotChosen, Language::English);
    // The optional is empty in a default record and must not be dereferenced then, so the name is
    // reserved until an answer is set.
    if (gdprchecks)
        file["gdprchecks"].map(*gdprchecks, Consent::NoAnswer, Consent::Declined);
    else
        file["gdprchecks"].reserve(static_cast<int>(Consent::NoAnswer));
    file["carcontrolmethod"].map(driving.carcontrolmethod, ControlMethod::GearsOnly,
                                 ControlMethod::GearsAndGas);
    file["tcsonoff"].map(driving.tcsonoff, TractionControl::On, TractionControl::Off);
    file["streetfirstwin"].map(streetfirstwin);
    file["streetfirstlose"].map(streetfirstlose);
    mapOutcomes(file, outcomes);

    file["coinsimp"][1]["coinsnumber"].reserve(5000);
    reserveNumbered(file, "besttime", 10);
    reserveNumbered(file, "extra", 30);
}

} // namespace game
