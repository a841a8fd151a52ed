#pragma once

#include "engine/sound_output.h"

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Why a sound is no longer playing.
enum class SoundEnd { Completed, Stopped };

/// Where and how a sound is to be played.
struct Playback {
    int channel = 0; ///< 0 takes the lowest free channel that is not reserved.
    bool loops = false;
    /// Called in a later frame. Wrap it with `Scope::guard`.
    std::function<void(SoundEnd)> onComplete;
};

/// A channel that holds a sound.
struct ChannelStatus {
    int channel;
    std::string file;
    float volume;
    bool paused;
    ExactMilliseconds position;
};

/// Numbered audio channels, counted from 1, each playing one sound at its own volume.
///
/// Positions and endings follow the game's clock, never the sound card's, so a game plays the same with or
/// without one. The output hears of a frame's changes together when it ends: a sound that is started,
/// moved and turned down is only ever heard so, and one stopped in the same frame is not heard at all.
class Audio {
public:
    static constexpr int kChannels = 16;

    explicit Audio(SoundOutput& output) : output_(output) {}

    /// Loads a sound whole, the first time only.
    const Sound& loadSound(std::string_view path) { return load(path, false); }
    const Sound& loadStream(std::string_view path) { return load(path, true); }

    /// Keeps channels 1 to `count` for sounds that name them.
    void reserveChannels(int count) { reserved_ = count; }

    /// Replaces what the channel plays, except that a loop asked for again simply goes on.
    void play(const Sound& sound, Playback playback = {});
    void stop(int channel);
    /// Ends the sound softly. The channel's volume stays as it is for later sounds.
    void fadeOut(int channel, Milliseconds time);
    void setPaused(int channel, bool paused);
    /// The position is held within the sound.
    void seek(int channel, ExactMilliseconds position);
    void setVolume(int channel, float volume) { at(channel).volume = volume; }

    std::vector<ChannelStatus> playing() const;

    /// Lets one frame of sound pass and delivers the completion notices.
    void advance();
    /// Hands the frame's changes to the output. While `suspended`, every channel is held.
    void commit(bool suspended);

private:
    struct Voice {
        const Sound* sound = nullptr;
        Playback playback;
        ExactMilliseconds position{0};
        bool paused = false;
        float fade = 1;
        float fadeStep = 0;
    };
    /// What the output has yet to be told.
    enum class Command { None, Start, Stop };
    struct Channel {
        Voice voice;
        float volume = 1;
        Command command = Command::None;
    };

    const Sound& load(std::string_view path, bool streamed);
    Channel& at(int channel) { return channels_.at(static_cast<std::size_t>(channel - 1)); }
    int freeChannel();
    void end(Channel& channel, SoundEnd reason);

    SoundOutput& output_;
    std::map<std::string, Sound, std::less<>> sounds_;
    std::array<Channel, kChannels> channels_;
    std::vector<std::function<void()>> notices_;
    int reserved_ = 0;
};

} // namespace engine
