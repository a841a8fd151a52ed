#pragma once

#include "engine/clock.h"

#include <string>

namespace engine {

/// A sound file that has been loaded for the rest of the run.
struct Sound {
    std::string path;
    bool streamed = false;         ///< Read while it plays, instead of being held whole.
    ExactMilliseconds duration{0}; ///< 0 when it could not be loaded; it is then never heard.
};

/// The loudspeaker: it plays what `Audio` has decided, and decides nothing.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;

    /// Makes a sound ready to play and gives its length, or 0 when it cannot be read.
    virtual ExactMilliseconds load(const std::string& path, bool streamed) = 0;

    /// Replaces what the channel plays. The sound waits for `control` to let it run.
    virtual void start(int channel, const Sound& sound, ExactMilliseconds position, bool loops) = 0;
    virtual void control(int channel, float gain, bool paused) = 0;
    virtual void stop(int channel) = 0;

    /// Called once a frame, after that frame's commands.
    virtual void update() = 0;
};

} // namespace engine
