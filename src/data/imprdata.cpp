/*
 * Builds the catalogue of parts and lays it out in its JSON file. `defaults()` works out each part
 * from the two tables here, turbo prices and part names, and from the divisors and gains in
 * `kPartKinds`. `mapFields()` then ties those parts to the rows of the file, together with fields
 * that the game never reads. Both go through the same kinds and levels, so the parts that are
 * filled are the parts that are mapped.
 */
#include "data/imprdata.h"

#include "data/record_fields.h"

#include <cmath>
#include <string_view>

namespace game {
namespace {

// clang-format off
constexpr Numbered<int, kMaxPartLevel> kTurboPrices{{
    4120, 8510, 13160, 16950, 21070, 25250, 29580, 33620, 37900, 42110, 46210, 50560, 54680, 58790, 63130,
    67250, 71580, 75620, 79900, 84110, 88210, 92560, 96680, 100790, 105130, 109250, 113580, 117620, 121900,
    126110, 130210}};

// Rows are found by position alone: the kinds must stand in the order of `PartKind`, and the names
// in order of level from 1. Exhaust and intercooler have 30 names for 31 rows, so their last row
// is an empty text. The 30 levels that `kPartKinds` gives them keep the loops below from reaching
// it.
constexpr PerPartKind<Numbered<std::string_view, kMaxPartLevel>> kPartNames{{{
    // turbo
    {{
        "Puma Z5X", "Tiger A1W", "Lion B9R", "Wolf F8W", "Ocelot K4T", "Bear D7M", "Puma R2V", "Jackal H6N",
        "Tiger C8X", "Wolf M3J", "Lion T5E", "Ocelot P9A", "Bear W1G", "Jackal L7S", "Puma E4K",
        "Tiger V6R", "Wolf Q2D", "Lion G8Y", "Bear N5C", "Ocelot X3F", "Jackal B1Z", "Puma J9H", "Wolf S4U",
        "Tiger Y7L", "Lion D2P", "Bear F6Q", "Jackal U8M", "Ocelot Z5B", "Wolf A3T", "Tiger K9V", "Lion X1X"}},
    // nitro
    {{
        "Hawk J9J", "Falcon N3N", "Eagle B9M", "Osprey O90", "Vulture B4K", "Owl X1X", "Falcon H7I",
        "Osprey G3G", "Vulture K9K", "Owl A1A", "Hawk L5B", "Eagle Q2Q", "Vulture C3V", "Hawk N4J",
        "Eagle L8P", "Osprey Z6Z", "Hawk V7C", "Falcon J1J", "Hawk K9O", "Eagle B2V", "Osprey A1S",
        "Vulture V7J", "Osprey O7Z", "Hawk S4D", "Eagle X5Z", "Falcon D6D", "Hawk J2U", "Vulture D8X",
        "Owl H5C", "Osprey C3C", "Eagle L4N"}},
    // exhaust
    {{
        "Bat R3R", "Camel X9C", "Hyrax F3G", "Ferret B9F", "Cuckoo D1W", "Ferret S6T", "Hyrax F7B",
        "Bat T8G", "Camel M9S", "Hyrax S1K", "Ferret M4C", "Camel K2A", "Ferret G3J", "Camel M4C",
        "Bat M1N", "Camel M6I", "Cuckoo N1E", "Bat J4K", "Camel E9R", "Ferret S2X", "Bat H1E", "Cuckoo T6Y",
        "Hyrax E3X", "Camel L4L", "Cuckoo D5F", "Bat L2O", "Ferret M7M", "Hyrax J2U", "Cuckoo A9A",
        "Ferret O3O"}},
    // ecu
    {{
        "Pig R4R", "Dolphin F3R", "Parrot V4F", "Whale C9V", "Octopus N5S", "Whale F4F", "Pig G7C",
        "Octopus N8L", "Pig R9Q", "Dolphin W1E", "Parrot J1K", "Dolphin D2P", "Parrot V3M", "Octopus A4Q",
        "Whale U7U", "Octopus T6R", "Parrot Y7Y", "Pig G8D", "Dolphin M9M", "Parrot V2L", "Whale K1L",
        "Pig J2J", "Octopus T5M", "Whale Z4S", "Parrot F2V", "Dolphin Z6C", "Whale I2O", "Octopus E8E",
        "Pig D9N", "Parrot M3H", "Dolphin S6S"}},
    // filter
    {{
        "Panda O7O", "Koala W4E", "Dingo A5A", "Sloth I9O", "Lynx G1G", "Koala T3W", "Panda O8O",
        "Dingo T2W", "Koala J9J", "Lynx R4R", "Sloth F1G", "Panda A6A", "Dingo E2E", "Sloth M9O",
        "Lynx S5T", "Koala G6G", "Sloth T8V", "Lynx Z1Z", "Sloth T7T", "Koala P2Z", "Sloth H5L",
        "Dingo A3P", "Koala P7S", "Dingo S4N", "Panda E4D", "Lynx P1D", "Koala A7K", "Sloth T4O",
        "Dingo G3M", "Lynx K5L", "Panda P9Z"}},
    // cubic
    {{
        "Ostrich T3T", "Komodo O2L", "Shark D6H", "Mammoth M4J", "Rhino S1S", "Mammoth F4F", "Ostrich T5H",
        "Komodo M9L", "Ostrich Y9U", "Shark B2S", "Rhino T1O", "Komodo G2J", "Mammoth D1A", "Ostrich V4C",
        "Shark T8I", "Mammoth F6B", "Rhino D7K", "Mammoth F2C", "Shark V9A", "Mammoth S2L", "Rhino A1Q",
        "Komodo T7H", "Ostrich S3Q", "Shark E4E", "Ostrich G5F", "Komodo J2L", "Rhino D7Q", "Rhino T2T",
        "Ostrich W9W", "Komodo T3K", "Shark S1X"}},
    // intercooler
    {{
        "Spider S7S", "Gecko H2H", "Lizard M3D", "Cobra G8G", "Viper T5H", "Lizard F6G", "Cobra M7J",
        "Spider R8R", "Scarab V1V", "Viper T2C", "Cobra N9K", "Lizard A1A", "Gecko R4R", "Viper R1T",
        "Scarab G5C", "Viper M1O", "Lizard L7T", "Cobra H7Y", "Viper D9D", "Scarab D2D", "Viper D1N",
        "Cobra B3T", "Spider A2M", "Cobra L4O", "Viper I9I", "Scarab T2W", "Gecko G7Z", "Cobra E8E",
        "Viper N9N", "Spider H3Q"}},
}}};
// clang-format on

/// A few parts list a weight, but it is never added to a car.
int gainweight(PartKind kind, int level)
{
    if (kind == PartKind::Turbo)
        return level == 5 ? 37 : 0;
    // Level 1 of these three gives 31 and level 2 gives 32; their higher levels give 0, as do
    // nitro, exhaust and ECU at every level.
    const bool weighed = kind == PartKind::Cubic || kind == PartKind::Intercooler || kind == PartKind::Filter;
    return weighed && level <= 2 ? 30 + level : 0;
}

} // namespace

PartsCatalogue PartsCatalogue::defaults()
{
    PartsCatalogue catalogue;
    for (const PartKindInfo& info : kPartKinds) {
        // Exhaust level 30 costs 126110 / 4.5 = 28024.44, rounded to 28024, and gains 0.75 * 30 =
        // 22.5. The divisor is a double, so the division keeps its fraction until `llround`.
        // Levels past `info.levels` keep an empty `Part`.
        for (int level = 1; level <= info.levels; ++level) {
            catalogue.parts_[info.kind][level] = {.name = std::string(kPartNames[info.kind][level]),
                                                  .filename = std::string(info.picture),
                                                  .coinscost =
                                                      std::llround(kTurboPrices[level] / info.priceDivisor),
                                                  .gainpower = info.gainPerLevel * level};
        }
    }
    return catalogue;
}

// The same calls read or write, by the direction that `file` carries. A read that meets a missing
// row or an unusable field throws `DamagedRecord` part-way, with the parts before it already
// overwritten.
void PartsCatalogue::mapFields(const RecordFields& file)
{
    for (const PartKindInfo& info : kPartKinds) {
        for (int level = 1; level <= info.levels; ++level) {
            // Points into the JSON array of this kind, which grows as a new file is written and
            // may then move its rows. So each row is finished before the next is taken.
            const RecordFields row = file[info.word][level];
            Part& listed = parts_[info.kind][level];
            row["name"].map(listed.name);
            row["filename"].map(listed.filename);
            row["coinscost"].map(listed.coinscost);
            row["gainpower"].map(listed.gainpower);
            // Reserving fills a place only while it is null, so a value that the file already
            // holds stays, even if it differs from what `gainweight()` gives.
            row["id"].reserve(level);
            row["gainweight"].reserve(gainweight(info.kind, level));
        }
    }
    reservePartsHead(file);
}

void reservePartsHead(const RecordFields& file)
{
    // The head is the single object of a one-row list. Its fields are reserved and not mapped, so
    // a file that lacks them can still be read.
    const RecordFields head = file["generalimpinfo"][1];
    head["impnumber"].reserve(4);
    // The keys run from `turbonumber` to `intercoolernumber`.
    for (const PartKindInfo& info : kPartKinds)
        head[std::string(info.word) + "number"].reserve(3);
    file["coinsimp"].reserveEmptyList();
}

} // namespace game
