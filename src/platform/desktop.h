#pragma once

#include "platform/desktop_device.h"
#include "platform/sdl_graphics.h"

#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <string>

namespace platform {

/// A phone on a desktop: the window, the loudspeakers and the loop that runs the engine in real time.
class Desktop {
public:
    /// Throws when there is no display or a font is missing. With no sound device it stays silent.
    Desktop(const std::string& title, engine::Size windowSize, Window::Mode mode);

    /// The screen metrics come from the window's shape now; a later resize only scales the picture.
    engine::Host host(engine::Size content, std::uint64_t seed);

    /// Returns when the window is closed or the game asks to quit.
    void run(engine::Engine& engine);
    void showFrame(const engine::Engine& engine);

private:
    std::filesystem::path assets_;
    /// The window and the sound device are both slow to open, so they open side by side.
    std::future<std::unique_ptr<engine::SoundOutput>> soundOpening_;
    Window window_;
    SdlGraphics graphics_;
    std::unique_ptr<engine::SoundOutput> sound_;
    DesktopDevice device_;
};

} // namespace platform
