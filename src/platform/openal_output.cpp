/*
 * Opens an OpenAL device and plays one voice per channel on it. Sounds are loaded first, either
 * whole into a buffer or, for streams, only to learn their length; starting a channel then builds
 * a voice from the buffer or from the file. A stopped voice moves to a list where it runs on
 * silently for a few updates. The regular update also keeps streams supplied, so it has to be
 * called throughout play.
 */
#include "platform/openal_output.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace platform {
namespace {

// Counted in calls of update.
constexpr int kDyingFrames = 4;

/// Shuts standard error while it lives: the sound libraries report there every device that they try.
class Hush {
public:
    Hush()
    {
        // By now saved_ holds a copy of the real standard error, because member initialisers run
        // before this body.
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    Hush(const Hush&) = delete;
    Hush& operator=(const Hush&) = delete;
    ~Hush()
    {
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }

private:
    int saved_ = dup(STDERR_FILENO);
};

/// `attributes` are names and values in turn.
std::unique_ptr<OpenAlOutput> openOn(ALCdevice* opened, std::vector<ALCint> attributes,
                                     const std::filesystem::path& assets)
{
    // No sound has an effect on it, and room for effects costs every voice memory.
    attributes.insert(attributes.end(), {ALC_MAX_AUXILIARY_SENDS, 0, 0});
    // Owned from the start, so the device is closed if the context cannot be made. The context is
    // declared later and therefore destroyed first, as OpenAL requires.
    Handle<ALCdevice> device(opened, [](ALCdevice* handle) { alcCloseDevice(handle); });
    Handle<ALCcontext> context(opened ? alcCreateContext(opened, attributes.data()) : nullptr,
                               [](ALCcontext* handle) {
                                   // A context must not be current when it is destroyed.
                                   alcMakeContextCurrent(nullptr);
                                   alcDestroyContext(handle);
                               });
    if (!context || alcMakeContextCurrent(context.get()) == ALC_FALSE)
        return nullptr;
    return std::make_unique<OpenAlOutput>(assets, std::move(device), std::move(context));
}

} // namespace

std::unique_ptr<OpenAlOutput> OpenAlOutput::openSpeakers(const std::filesystem::path& assets)
{
    // Small blocks, since the player shifts by ear; and no headphone effect on sounds that have no place.
    const std::vector<ALCint> attributes{ALC_REFRESH, 100, ALC_HRTF_SOFT, ALC_FALSE};
    // Lives until the return, so it covers both opening the device and creating the context.
    const Hush hush;
    return openOn(alcOpenDevice(nullptr), attributes, assets);
}

std::unique_ptr<OpenAlOutput> OpenAlOutput::openLoopback(const std::filesystem::path& assets)
{
    // Without the limiter, a mix that would clip shows it.
    const std::vector<ALCint> attributes{ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                         ALC_FLOAT_SOFT,           ALC_FREQUENCY,   kLoopbackRate,
                                         ALC_OUTPUT_LIMITER_SOFT,  ALC_FALSE};
    const Hush hush;
    auto output = openOn(alcLoopbackOpenDeviceSOFT(nullptr), attributes, assets);
    if (!output)
        throw std::runtime_error("cannot open OpenAL's loopback device");
    return output;
}

// Members are destroyed in reverse order of declaration: voices before the buffers they play,
// which OpenAL would not delete while in use, then the context, then the device.
OpenAlOutput::OpenAlOutput(std::filesystem::path assets, Handle<ALCdevice> device, Handle<ALCcontext> context)
    : assets_(std::move(assets)), device_(std::move(device)), context_(std::move(context))
{}

void OpenAlOutput::mixFrame(std::vector<float>& samples)
{
    // Counts pairs of left and right samples, hence the doubled size below.
    constexpr int kMoments = kLoopbackRate / engine::kFramesPerSecond;
    const std::size_t end = samples.size();
    samples.resize(end + 2 * std::size_t{kMoments});
    alcRenderSamplesSOFT(device_.get(), &samples[end], kMoments);
}

engine::ExactMilliseconds OpenAlOutput::load(const std::string& path, bool streamed)
{
    SoundFile file(assets_ / path);
    if (!streamed)
        sounds_[path].fill(file, file.readAll());
    return file.duration();
}

void OpenAlOutput::start(int channel, const engine::Sound& sound, engine::ExactMilliseconds position,
                         bool loops)
{
    // Moves the channel's former voice to the dying list, so it fades out while the new one
    // begins.
    stop(channel);
    // OpenAL answers a position at the very end by playing from the start.
    position = std::min(position, sound.duration - engine::Milliseconds{1});
    // A sound that is not streamed must have been loaded under the same path, or at throws. The
    // new voice is paused until control is called.
    voices_[channel] = sound.streamed
                           ? std::make_unique<OpenAlVoice>(SoundFile(assets_ / sound.path), position, loops)
                           : std::make_unique<OpenAlVoice>(sounds_.at(sound.path), position, loops);
}

void OpenAlOutput::control(int channel, float gain, bool paused)
{
    // Throws when the channel has no voice.
    voices_.at(channel)->control(gain, paused);
}

void OpenAlOutput::stop(int channel)
{
    // A paused voice makes no sound that could click, so it is destroyed at once. A running one is
    // set to gain 0 and kept running.
    if (auto stopped = voices_.extract(channel); stopped && !stopped.mapped()->paused()) {
        stopped.mapped()->control(0, false);
        dying_.push_back({std::move(stopped.mapped()), kDyingFrames});
    }
}

void OpenAlOutput::update()
{
    // Dying voices are not fed; a stream among them plays out what it has queued.
    for (const auto& [channel, voice] : voices_)
        voice->feed();
    for (Dying& dying : dying_)
        --dying.framesLeft;
    // Erasing the entry destroys the voice, and its source with it. A voice stopped before this
    // update goes at the fourth, as the count falls 4, 3, 2, 1, 0.
    std::erase_if(dying_, [](const Dying& dying) { return dying.framesLeft == 0; });
}

} // namespace platform
