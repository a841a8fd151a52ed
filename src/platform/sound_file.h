#pragma once

#include "engine/clock.h"
#include "platform/handle.h"

#include <cstdint>
#include <filesystem>
#include <vector>

struct sf_private_tag;

namespace platform {

/// A sound file open for reading. One that cannot be read is empty.
class SoundFile {
public:
    explicit SoundFile(const std::filesystem::path& path);

    int sampleRate() const { return sampleRate_; }
    engine::ExactMilliseconds duration() const;

    void seek(engine::ExactMilliseconds position);
    /// The next `frames` moments, left and right in turn; fewer at the end, unless it `loops`.
    std::vector<std::int16_t> read(std::int64_t frames, bool loops);
    std::vector<std::int16_t> readAll() { return read(frames_, false); }

private:
    Handle<sf_private_tag> file_;
    int channels_ = 1;
    int sampleRate_ = 1;
    std::int64_t frames_ = 0;
};

} // namespace platform
