#pragma once

#include "data/cardata.h"
#include "data/cardatastable.h"
#include "data/imprdata.h"
#include "data/imprdataoncar.h"

#include <optional>
#include <vector>

namespace game {

struct PartChoice {
    PartKind kind;
    int level;
};

/// A car to drive, bought if it is not owned yet, and the parts to put on it in this order.
struct ShoppingList {
    int car = 0;
    std::vector<PartChoice> parts;
    Coins cost;
};

/// What the dealer and the workshop show to a player who browses them.
struct Shops {
    CarList cars;
    CarCatalogue models;
    PartsCatalogue parts;
    FittedParts fitted;

    /// The cheapest way to this power-to-weight, for someone who thinks no more than two parts ahead.
    std::optional<ShoppingList> cheapestWayTo(double powerToWeight) const;
};

} // namespace game
