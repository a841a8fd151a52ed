#pragma once

#include "data/champdata.h"
#include "data/record_fields.h"

#include <string_view>

// The progress and the line-up are files of one shape, of which each uses another half.

namespace game {

/// Maps everything but the opponents.
void mapChampionships(const RecordFields& file, ChampionshipProgress& progress);

/// A field of one race's opponent: the car id, or with "HP" and "WG" its horsepower and weight.
RecordFields opponentField(const RecordFields& file, int champnumber, int race, std::string_view column = "");

} // namespace game
