#pragma once

#include "engine/sound_output.h"
#include "platform/sound_file.h"

#include <filesystem>
#include <string>

namespace platform {

/// The output of a machine with no sound device: it knows how long each sound is and plays none.
class SilentOutput final : public engine::SoundOutput {
public:
    explicit SilentOutput(std::filesystem::path assets) : assets_(std::move(assets)) {}

    engine::ExactMilliseconds load(const std::string& path, bool) override
    {
        return SoundFile(assets_ / path).duration();
    }
    void start(int, const engine::Sound&, engine::ExactMilliseconds, bool) override {}
    void control(int, float, bool) override {}
    void stop(int) override {}
    void update() override {}

private:
    std::filesystem::path assets_;
};

} // namespace platform
