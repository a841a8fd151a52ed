/*
 * Plays a sound on an OpenAL source, either from one filled buffer or from a file read block by
 * block through four rotating buffers. A voice is set up at its position but starts only when
 * control unpauses it. From then on a stream needs regular calls to feed, which refills the
 * buffers that have been played.
 */
#include "platform/openal_voice.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>

namespace platform {
namespace {

/// A tenth of a second, so a stream rides out a stall of three tenths.
constexpr std::int64_t kStreamBlockFrames = 4608;

} // namespace

OpenAlBuffer::OpenAlBuffer()
{
    alGenBuffers(1, &id_);
}

OpenAlBuffer::~OpenAlBuffer()
{
    alDeleteBuffers(1, &id_);
}

void OpenAlBuffer::fill(const SoundFile& file, const std::vector<std::int16_t>& samples) const
{
    alBufferData(id_, AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), file.sampleRate());
}

OpenAlVoice::OpenAlVoice()
{
    alGenSources(1, &source_);
    // Straight to the two speakers: placed in OpenAL's room, a sound would lose some of its level.
    alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

OpenAlVoice::OpenAlVoice(const OpenAlBuffer& sound, engine::ExactMilliseconds position, bool loops)
    : OpenAlVoice()
{
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(sound.id()));
    alSourcei(source_, AL_LOOPING, loops ? AL_TRUE : AL_FALSE);
    // Set before the first play, the offset takes effect when the source starts.
    alSourcef(source_, AL_SEC_OFFSET, std::chrono::duration<float>(position).count());
}

OpenAlVoice::OpenAlVoice(SoundFile stream, engine::ExactMilliseconds position, bool loops) : OpenAlVoice()
{
    stream_ = std::make_unique<Stream>(std::move(stream), loops);
    // Must come before the buffers are filled, since queue reads on from the file's current place.
    stream_->file.seek(position);
    for (const OpenAlBuffer& buffer : stream_->buffers)
        queue(buffer);
}

OpenAlVoice::~OpenAlVoice()
{
    // Runs before stream_ is destroyed, so the source lets go of the buffers before they are
    // deleted.
    alDeleteSources(1, &source_);
}

int OpenAlVoice::get(int property) const
{
    ALint value = 0;
    alGetSourcei(source_, property, &value);
    return value;
}

void OpenAlVoice::control(float gain, bool paused)
{
    if (gain != gain_)
        alSourcef(source_, AL_GAIN, gain);
    if (paused && !paused_)
        alSourcePause(source_);
    // A source that has reached its end would start over if played again, so it is left alone;
    // feed restarts a stream that only ran dry.
    if (!paused && paused_ && get(AL_SOURCE_STATE) != AL_STOPPED)
        alSourcePlay(source_);
    gain_ = gain;
    paused_ = paused;
}

void OpenAlVoice::queue(const OpenAlBuffer& buffer)
{
    const std::vector<std::int16_t> samples = stream_->file.read(kStreamBlockFrames, stream_->loops);
    // At the end of a stream that does not loop the buffer stays out of the queue, which shrinks
    // until the source stops.
    if (samples.empty())
        return;
    buffer.fill(stream_->file, samples);
    const ALuint id = buffer.id();
    alSourceQueueBuffers(source_, 1, &id);
}

void OpenAlVoice::feed()
{
    if (!stream_ || paused_)
        return;
    // A source that has never been played is in the initial state, not stopped, so it does not
    // count as dry.
    const bool ranDry = get(AL_SOURCE_STATE) == AL_STOPPED;
    for (int played = get(AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint id = 0;
        alSourceUnqueueBuffers(source_, 1, &id);
        for (const OpenAlBuffer& buffer : stream_->buffers) {
            if (buffer.id() == id)
                queue(buffer);
        }
    }
    // OpenAL stops a source that runs out of buffers and does not resume it when more arrive. With
    // nothing queued the stream is over and stays stopped.
    if (ranDry && get(AL_BUFFERS_QUEUED) > 0)
        alSourcePlay(source_);
}

} // namespace platform
