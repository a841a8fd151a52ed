#pragma once

#include "platform/desktop_device.h"
#include "platform/openal_output.h"
#include "platform/sdl_graphics.h"
#include "platform/silent_output.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// A phone with no window and no sound card, for whoever steps the engine by hand. It draws and mixes only
/// when asked, and opens no address.
class Headless {
public:
    enum class Sound { Silent, Mixed };

    Headless(engine::Size windowSize, Sound sound);

    engine::Host host(engine::Size content, std::uint64_t seed);

    /// Draws the present frame off screen, and gives the window that holds it.
    Window& draw(const engine::Engine& engine);
    /// Appends one frame of sound; nothing with `Sound::Silent`.
    void mixFrame(std::vector<float>& samples);

    /// The web and mail addresses that the game has asked to open.
    const std::vector<std::string>& opened() const { return opened_; }
    bool exitRequested() const { return device_.exitRequested(); }
    std::size_t picturesDecoded() const { return graphics_.picturesDecoded(); }

private:
    std::filesystem::path assets_;
    engine::Size windowSize_;
    std::optional<Window> window_;
    SdlGraphics graphics_;
    SilentOutput silence_;
    std::unique_ptr<OpenAlOutput> loopback_;
    std::vector<std::string> opened_;
    DesktopDevice device_;
};

} // namespace platform
