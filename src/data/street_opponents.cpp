/*
 * Filters the catalogue by factory horsepower against the chosen car, in one pass that keeps the
 * ids in ascending order.
 */
#include "data/street_opponents.h"

namespace game {

std::vector<int> opponentCandidates(const CarCatalogue& catalogue, int chosencar)
{
    std::vector<int> candidates;
    for (int id = 1; id <= catalogue.maxcars; ++id) {
        if (catalogue.generalinfo[id].originalhpower <= catalogue.generalinfo[chosencar].originalhpower)
            candidates.push_back(id);
    }
    return candidates;
}

} // namespace game
