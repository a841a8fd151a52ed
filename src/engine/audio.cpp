/*
 * Tracks what each channel plays on the game's own clock and passes the result to the output in
 * batches. Calls such as play and stop only change a channel's voice and leave one pending command
 * on it. Once a frame, advance moves the voices along, ends those that are finished and runs the
 * queued notices; commit then sends the commands, volumes and pauses. Both rely on a pending Start
 * meaning that the channel holds a sound.
 */
#include "engine/audio.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

constexpr ExactMilliseconds kFrame = Frames{1};

} // namespace

const Sound& Audio::load(std::string_view path, bool streamed)
{
    // Map entries stay put as more are added, so voices can keep pointers to them. The first load
    // of a path settles whether it is streamed.
    auto known = sounds_.find(path);
    if (known == sounds_.end()) {
        const std::string name(path);
        known = sounds_.emplace(name, Sound{name, streamed, output_.load(name, streamed)}).first;
    }
    return known->second;
}

int Audio::freeChannel()
{
    for (int channel = reserved_ + 1; channel <= kChannels; ++channel) {
        if (!at(channel).voice.sound)
            return channel;
    }
    return 0;
}

void Audio::play(const Sound& sound, Playback playback)
{
    const int number = playback.channel != 0 ? playback.channel : freeChannel();
    // With no free channel, or a sound of no length, the request is dropped and its onComplete is
    // never called.
    if (number == 0 || sound.duration <= ExactMilliseconds::zero())
        return;
    Channel& channel = at(number);
    const Voice& voice = channel.voice;
    // A loop that is fading out is started afresh, as going on would let it fade to silence.
    if (voice.sound == &sound && voice.playback.loops && playback.loops && voice.fadeStep == 0)
        return;
    // The old voice gets its Stopped notice here. Start then overwrites the Stop that this may
    // leave, so the output gets a single command.
    end(channel, SoundEnd::Stopped);
    channel.voice = {&sound, std::move(playback)};
    channel.command = Command::Start;
}

void Audio::stop(int channel)
{
    end(at(channel), SoundEnd::Stopped);
}

void Audio::fadeOut(int channel, Milliseconds time)
{
    // A fade of 100 ms takes 6 frames, so each takes off 1/6. The minimum of one frame keeps a
    // time of zero from dividing by zero.
    at(channel).voice.fadeStep = 1 / static_cast<float>(std::max(framesFor(time), Frames{1}).count());
}

void Audio::setPaused(int channel, bool paused)
{
    at(channel).voice.paused = paused;
}

void Audio::seek(int channel, ExactMilliseconds position)
{
    Voice& voice = at(channel).voice;
    if (!voice.sound)
        return;
    voice.position = std::clamp(position, ExactMilliseconds::zero(), voice.sound->duration);
    at(channel).command = Command::Start;
}

std::vector<ChannelStatus> Audio::playing() const
{
    std::vector<ChannelStatus> list;
    int number = 0;
    for (const auto& [voice, volume, command] : channels_) {
        ++number;
        if (voice.sound)
            list.push_back({number, voice.sound->path, volume * voice.fade, voice.paused, voice.position});
    }
    return list;
}

void Audio::end(Channel& channel, SoundEnd reason)
{
    // The channel is emptied before the notice is queued, so a callback already finds it free.
    Voice voice = std::exchange(channel.voice, {});
    if (!voice.sound)
        return;
    // A completed sound is left to ring out its last milliseconds.
    if (reason == SoundEnd::Stopped || channel.command == Command::Start)
        channel.command = Command::Stop;
    if (voice.playback.onComplete)
        notices_.emplace_back([notify = std::move(voice.playback.onComplete), reason] { notify(reason); });
}

void Audio::advance()
{
    for (Channel& channel : channels_) {
        Voice& voice = channel.voice;
        // A start that the output has not heard of yet must not use up playing time.
        if (!voice.sound || voice.paused || channel.command == Command::Start)
            continue;
        voice.position += kFrame;
        voice.fade -= voice.fadeStep;
        const ExactMilliseconds duration = voice.sound->duration;
        // The overshoot is kept so that the loop holds its tempo: 1005 ms into a 1000 ms loop
        // becomes 5 ms.
        if (voice.playback.loops && voice.position >= duration)
            voice.position -= duration;

        // A sound completes in the frame in which it will end, so that one chained to it leaves no gap.
        const bool ending = !voice.playback.loops && voice.position + kFrame > duration;
        // Half a step of tolerance absorbs rounding, so a fade of 6 frames does not need a
        // seventh.
        if (voice.fadeStep > 0 && (ending || voice.fade < voice.fadeStep / 2))
            end(channel, SoundEnd::Stopped);
        else if (ending)
            end(channel, SoundEnd::Completed);
    }
    // The list is taken out first because a callback may stop or replace sounds; notices queued by
    // that wait for the next call.
    for (const auto& notice : std::exchange(notices_, {}))
        notice();
}

void Audio::commit(bool suspended)
{
    for (int number = 1; number <= kChannels; ++number) {
        Channel& channel = at(number);
        const Voice& voice = channel.voice;
        const Command command = std::exchange(channel.command, Command::None);
        if (command == Command::Stop)
            output_.stop(number);
        if (command == Command::Start)
            output_.start(number, *voice.sound, voice.position, voice.playback.loops);
        if (voice.sound)
            output_.control(number, channel.volume * voice.fade, voice.paused || suspended);
    }
    output_.update();
}

} // namespace engine
