#include "engine/frame_pacer.h"

#include "engine/clock.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr FramePacer::Seconds kPeriod = Frames{1};
/// In hertz: displays report 59.94 as 59.
constexpr double kLockRange = 1;
/// The share of a refresh's earliness or lateness that the beat follows. Small, to ride out jitter.
constexpr double kPull = 0.1;
/// More frames than this at once is a stall. A 30 Hz display needs two, and now and then three.
constexpr int kMostFrames = 3;
/// The most that one refresh moves the beat: half as much again as a display at the edge of the range needs.
constexpr FramePacer::Seconds kMostPull = kPeriod * 1.5 * kLockRange / kFramesPerSecond;
/// In frames: how early a refresh may come and still get its frame.
constexpr double kLockedLead = 0.5;

} // namespace

void FramePacer::setRefreshRate(double hertz)
{
    locked_ = std::abs(hertz - kFramesPerSecond) <= kLockRange;
}

int FramePacer::framesDue(Seconds now)
{
    const Seconds late = now - next_.value_or(now);
    const double lead = locked_ ? kLockedLead : 0;
    const double due = std::floor(late / kPeriod + lead) + 1;
    if (due < 1)
        return 0;
    if (!next_ || due > kMostFrames) {
        next_ = now + kPeriod;
        return 1;
    }
    *next_ += due * kPeriod;
    if (locked_) {
        const Seconds offBeat = late - (due - 1) * kPeriod;
        *next_ += std::clamp(offBeat * kPull, -kMostPull, kMostPull);
    }
    return static_cast<int>(due);
}

} // namespace engine
