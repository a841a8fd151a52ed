#include "modules/race/nitro_bottle.h"

namespace game {

void NitroBottle::fire()
{
    ready_ = false;
    state_.nitroon = true;
}

void NitroBottle::lessenNitroBar()
{
    if (contents_ <= 1) {
        state_ = {};
        return;
    }
    contents_ -= 1.31 + nitrolevel_ / 100.0; // a stronger nitro burns faster
    state_.nitrohelper += 0.2 + gainpower_ / 1000;
    state_.nitroextraboost += 0.001;
}

} // namespace game
