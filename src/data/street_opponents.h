#pragma once

#include "data/cardatastable.h"

#include <vector>

namespace game {

/// The ids of the cars that a driver of car `chosencar` can meet in the street: those sold with no more
/// horsepower than it was. Never empty, as its own model is among them.
std::vector<int> opponentCandidates(const CarCatalogue& catalogue, int chosencar);

} // namespace game
