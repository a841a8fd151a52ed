/*
 * Finds the cheapest car and parts that reach a given power-to-weight by a depth-first search over
 * every car. One Search serves all the cars, so the best list found for one limits what is tried
 * for the next.
 */
#include "journeys/shopping_list.h"

namespace game {
namespace {

constexpr std::size_t kMostParts = 2;

/// Tries every way of adding parts to a list, and keeps the cheapest that reaches the goal.
struct Search {
    const Shops& shops;
    double goal;
    std::optional<ShoppingList> best;

    void extend(const ShoppingList& list, const Car& car) // NOLINT(misc-no-recursion): `kMostParts` deep
    {
        // Parts only add to the bill, so a list that already costs as much as the best is dropped
        // with all its extensions. Once 300 is enough, a car priced at 300 is not explored, and on
        // a tie the earlier find stays.
        if (best && best->cost <= list.cost)
            return;
        if (car.powerToWeight() >= goal)
            best = list;
        if (list.parts.size() == kMostParts)
            return;

        for (const PartKindInfo& info : kPartKinds) {
            if (!list.parts.empty() && list.parts.back().kind == info.kind)
                continue;
            const int fitted = shops.fitted.fittedLevel(info.kind, list.car);
            for (int level = fitted + 1; level <= kOfferedLevels; ++level) {
                const Part& part = shops.parts.part(info.kind, level);
                // Ends the kind rather than skipping the level, which relies on higher levels
                // gaining no less power.
                if (!car.canTake(info.kind, part.gainpower))
                    break;
                Car tuned = car;
                tuned.fit(info.kind, part.gainpower);
                ShoppingList longer = list;
                longer.parts.push_back({info.kind, level});
                longer.cost += part.coinscost;
                extend(longer, tuned);
            }
        }
    }
};

} // namespace

std::optional<ShoppingList> Shops::cheapestWayTo(double powerToWeight) const
{
    Search search{*this, powerToWeight};
    for (int id = 1; id <= kCarCount; ++id) {
        const Car& car = cars.generalinfo[id];
        search.extend({.car = id, .cost = car.izbought ? 0 : models.generalinfo[id].price}, car);
    }
    // Empty when no car reaches the goal within kMostParts parts.
    return search.best;
}

} // namespace game
