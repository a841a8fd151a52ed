#pragma once

#include "engine/sound_output.h"
#include "platform/openal_voice.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace platform {

/// Sound through OpenAL, to the loudspeakers or into memory.
class OpenAlOutput final : public engine::SoundOutput {
public:
    static constexpr int kLoopbackRate = 44100;

    /// Nothing when the machine has no sound device.
    static std::unique_ptr<OpenAlOutput> openSpeakers(const std::filesystem::path& assets);
    /// Mixes only when `mixFrame` asks. Throws when it cannot be opened.
    static std::unique_ptr<OpenAlOutput> openLoopback(const std::filesystem::path& assets);

    OpenAlOutput(std::filesystem::path assets, Handle<ALCdevice_struct> device,
                 Handle<ALCcontext_struct> context);

    /// Loopback only: appends one game frame of the mix, left and right in turn.
    void mixFrame(std::vector<float>& samples);

    engine::ExactMilliseconds load(const std::string& path, bool streamed) override;
    void start(int channel, const engine::Sound& sound, engine::ExactMilliseconds position,
               bool loops) override;
    void control(int channel, float gain, bool paused) override;
    void stop(int channel) override;
    void update() override;

private:
    /// A stopped voice, turned down and left to run a little: cutting it off would click.
    struct Dying {
        std::unique_ptr<OpenAlVoice> voice;
        int framesLeft;
    };

    std::filesystem::path assets_;
    Handle<ALCdevice_struct> device_;
    Handle<ALCcontext_struct> context_;
    std::map<std::string, OpenAlBuffer> sounds_;
    std::map<int, std::unique_ptr<OpenAlVoice>> voices_;
    std::vector<Dying> dying_;
};

} // namespace platform
