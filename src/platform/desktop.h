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
    /// A window is slow to open, so `meanwhile` is run on another thread; it has ended when this returns.
    Desktop(const std::string& title, engine::Size windowSize, Window::Mode mode,
            const engine::Action& meanwhile);

    /// The screen metrics come from the window's shape now; a later resize only scales the picture.
    engine::Host host(engine::Size content, std::uint64_t seed);

    /// Returns when the window is closed or the game asks to quit.
    void run(engine::Engine& engine);
    void showFrame(const engine::Engine& engine);

private:
    std::filesystem::path assets_;
    std::future<std::unique_ptr<engine::SoundOutput>> soundOpening_; ///< Beside the window.
    Window window_;
    SdlGraphics graphics_;
    std::unique_ptr<engine::SoundOutput> sound_;
    DesktopDevice device_;
};

} // namespace platform
