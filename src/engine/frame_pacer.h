#pragma once

#include <chrono>
#include <optional>

namespace engine {

/// Tells the main loop how many frames of logic to run, so that they come 60 a second on any display.
///
/// On a display near 60 Hz it follows the refresh instead of the wall clock, so that every refresh shows
/// exactly one new frame. Time lost in a stall is given up, never made good.
class FramePacer {
public:
    using Seconds = std::chrono::duration<double>;

    /// The rate at which presenting a frame lets the loop go on; 0 when it does not wait or is unknown.
    void setRefreshRate(double hertz);

    /// The frames to run before the next picture. With 0, sleep until `nextFrameAt`.
    int framesDue(Seconds now);
    Seconds nextFrameAt() const { return next_.value_or(Seconds::zero()); }

private:
    std::optional<Seconds> next_;
    bool locked_ = false;
};

} // namespace engine
