#pragma once

#include "data/cardata.h"
#include "data/cardatastable.h"
#include "support/journey.h"

namespace game {

/// A journey through the screens on which cars are bought, chosen, tuned and painted.
class CarJourney : public Journey {
protected:
    std::int64_t coins() { return stored<PlayerRecord>().coins.count(); }

    /// The pictures of this car's body.
    std::vector<engine::ShownObject> bodies(int id)
    {
        return images(stored<CarCatalogue>().generalinfo[id].filename);
    }
    /// A finger that comes down, moves and lifts, in three frames.
    void drag(engine::Vec2 from, engine::Vec2 to)
    {
        game().down(0, from);
        game().step();
        game().move(0, to);
        game().step();
        game().up(0, to);
        game().step();
    }
};

} // namespace game
