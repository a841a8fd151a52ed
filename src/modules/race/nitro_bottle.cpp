#include "modules/race/nitro_bottle.h"

namespace game {
namespace {

// What a tick of burning does. A stronger nitro burns faster and holds the opponent back harder.
constexpr double kBurn = 1.31;
constexpr double kBurnPerLevel = 0.01;
constexpr double kHoldBack = 0.2;
constexpr double kHoldBackPerGain = 0.001;
constexpr double kExtraBoost = 0.001;

/// The bottle counts as empty with this much left.
constexpr double kDregs = 1;

} // namespace

void NitroBottle::fire()
{
    ready_ = false;
    state_.nitroon = true;
}

void NitroBottle::lessenNitroBar()
{
    if (contents_ <= kDregs) {
        state_ = {};
        return;
    }
    contents_ -= kBurn + nitrolevel_ * kBurnPerLevel;
    state_.nitrohelper += kHoldBack + gainpower_ * kHoldBackPerGain;
    state_.nitroextraboost += kExtraBoost;
}

} // namespace game
