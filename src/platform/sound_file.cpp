/*
 * Reads sound files through libsndfile and hands them out as 16-bit stereo. The constructor opens
 * the file and notes its shape; seeking and reading then share the one position that libsndfile
 * keeps. A file that does not open, or has more than two channels, leaves the frame count at 0,
 * and the methods then give no samples and no length.
 */
#include "platform/sound_file.h"

#include <sndfile.h>

namespace platform {

SoundFile::SoundFile(const std::filesystem::path& path)
    : file_(nullptr, [](SNDFILE* file) { sf_close(file); })
{
    SF_INFO info{};
    file_.reset(sf_open(path.c_str(), SFM_READ, &info));
    if (!file_ || info.channels > 2)
        return;
    channels_ = info.channels;
    sampleRate_ = info.samplerate;
    frames_ = info.frames;
}

engine::ExactMilliseconds SoundFile::duration() const
{
    // The rate starts at 1, so an empty sound divides 0 by 1. 66150 frames at 44100 a second give
    // 1.5 seconds.
    return std::chrono::duration<double>(static_cast<double>(frames_) / sampleRate_);
}

void SoundFile::seek(engine::ExactMilliseconds position)
{
    if (frames_ > 0)
        sf_seek(file_.get(), static_cast<sf_count_t>(position.count() * sampleRate_ / 1000), SEEK_SET);
}

std::vector<std::int16_t> SoundFile::read(std::int64_t frames, bool loops)
{
    if (frames_ == 0)
        return {};
    std::vector<std::int16_t> samples(static_cast<std::size_t>(frames * channels_));
    sf_count_t got = sf_readf_short(file_.get(), samples.data(), frames);
    // Rewinds once and fills the rest: with 100 frames left of 250 asked for, 150 come from the
    // start.
    if (got < frames && loops) {
        seek({});
        got += sf_readf_short(file_.get(), samples.data() + got * channels_, frames - got);
    }
    samples.resize(static_cast<std::size_t>(got * channels_));
    if (channels_ == 2)
        return samples;

    std::vector<std::int16_t> stereo(2 * samples.size());
    // Halving the index doubles each mono sample: a, b becomes a, a, b, b.
    for (std::size_t index = 0; index < stereo.size(); ++index)
        stereo[index] = samples[index / 2];
    return stereo;
}

} // namespace platform
