#pragma once

#include "platform/sound_file.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

/// Samples that OpenAL holds.
class OpenAlBuffer {
public:
    OpenAlBuffer();
    OpenAlBuffer(const OpenAlBuffer&) = delete;
    OpenAlBuffer& operator=(const OpenAlBuffer&) = delete;
    ~OpenAlBuffer();

    /// `samples` were read from `file`.
    void fill(const SoundFile& file, const std::vector<std::int16_t>& samples) const;
    unsigned id() const { return id_; }

private:
    unsigned id_ = 0;
};

/// One sound playing on an OpenAL source of its own. It stays paused until `control` lets it run.
class OpenAlVoice {
public:
    OpenAlVoice(const OpenAlBuffer& sound, engine::ExactMilliseconds position, bool loops);
    OpenAlVoice(SoundFile stream, engine::ExactMilliseconds position, bool loops);
    OpenAlVoice(const OpenAlVoice&) = delete;
    OpenAlVoice& operator=(const OpenAlVoice&) = delete;
    ~OpenAlVoice();

    void control(float gain, bool paused);
    bool paused() const { return paused_; }
    /// Keeps a stream supplied.
    void feed();

private:
    struct Stream {
        Stream(SoundFile source, bool looping) : file(std::move(source)), loops(looping) {}

        SoundFile file;
        bool loops;
        std::array<OpenAlBuffer, 4> buffers;
    };

    OpenAlVoice();
    void queue(const OpenAlBuffer& buffer);
    int get(int property) const;

    unsigned source_ = 0;
    std::unique_ptr<Stream> stream_;
    bool paused_ = true;
    float gain_ = 1;
};

} // namespace platform
