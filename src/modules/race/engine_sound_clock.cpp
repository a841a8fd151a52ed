#include "modules/race/engine_sound_clock.h"

#include <algorithm>
#include <utility>

namespace game {
namespace {

constexpr RaceSounds::Position kUpshiftSetback{1000};
/// Where the falling note picks up after a downshift.
constexpr RaceSounds::Position kDownshiftPosition{3000};

} // namespace

void EngineSoundClock::start()
{
    if (!listener_.running())
        listener_ = scope_.eachFrame([this] { enterFrameSound(); });
}

void EngineSoundClock::throttleOn()
{
    start();
    sounds_.paspedalpressed(enginesoundclock_);
}

void EngineSoundClock::throttleOff()
{
    if (state_.race.gameActive) // the falling note is the rising one's mirror
        sounds_.paspedalpressedr(sounds_.acceleratedurationr() - enginesoundclock_);
}

void EngineSoundClock::enterFrameSound()
{
    const RaceSounds::Position dt = std::exchange(frameTime_, engine::Frames{1});
    if (model_.method() == ControlMethod::GearsOnly) {
        if (state_.enemy.firstaccel) // with no pedal to go by, it waits for the race to be under way
            return;
        enginesoundclock_ += dt;
    } else if (!model_.throttleopen()) {
        enginesoundclock_ = std::max(enginesoundclock_ - dt, RaceSounds::Position::zero());
    } else if (enginesoundclock_ <= sounds_.accelerateduration()) {
        enginesoundclock_ += dt;
    }

    if (std::exchange(upshiftPending_, false)) {
        sounds_.paspedalpressed(enginesoundclock_ - kUpshiftSetback);
        enginesoundclock_ += dt - kUpshiftSetback;
    }
    if (std::exchange(downshiftPending_, false) && state_.race.gameActive)
        sounds_.paspedalpressedr(kDownshiftPosition);
}

} // namespace game
