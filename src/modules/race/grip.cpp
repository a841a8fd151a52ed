#include "modules/race/grip.h"

#include <cmath>

namespace game {
namespace {

constexpr int kHighest = -16;
constexpr int kLowest = 18;
constexpr float kLeastTurn = 2; // degrees
constexpr int kTurnsToRecover = 4;
/// So far below any limit that the frames of a regained grip are never held against the player.
constexpr int kForgiven = -1'000'000;

} // namespace

void Grip::test()
{
    if (control_ == TractionControl::Off && inTractionGear() && state_.traction.tcscounter == lossFrame_)
        state_.traction.tcslosecontrol = true;
}

void Grip::advance()
{
    ++state_.traction.tcscounter;
    weaving_ = weaving_ || (lost() && inTractionGear());
    if (!weaving_)
        return;

    ++state_.traction.tcsreactioncounter;
    offset_ += step_;
    if (offset_ >= turnsAt_ || offset_ <= kHighest) {
        step_ = -step_;
        turnsAt_ = kLowest;
    }
}

void Grip::accelFunction(float degrees)
{
    if (!lost() || std::abs(degrees) < kLeastTurn || ++turns_ < kTurnsToRecover)
        return;
    state_.traction.tcsreactioncounter = kForgiven;
    state_.traction.tcslosecontrol = false;
    weaving_ = false;
    turns_ = 0;
}

} // namespace game
