#pragma once

#include "engine/geometry.h"
#include "platform/handle.h"

#include <filesystem>
#include <string>

struct SDL_Renderer;
struct SDL_Window;

namespace platform {

/// A window and its renderer.
class Window {
public:
    enum class Mode {
        Resizable,
        Fullscreen,
        Offscreen, ///< Needs no display: for screenshots and benchmarks.
    };

    /// Throws when there is no display.
    Window(const std::string& title, engine::Size size, Mode mode);

    void setIcon(const std::filesystem::path& picture);

    /// In the units of mouse events.
    engine::Size size() const;
    /// More than `size` on a high-DPI display.
    engine::Size pixels() const;
    /// In hertz; 0 when it is unknown or `present` does not wait for it.
    double refreshRate() const;

    SDL_Renderer* renderer() const { return renderer_.get(); }
    void present();
    /// Writes what has been drawn and not yet presented. Throws when it cannot.
    void savePng(const std::string& path) const;

private:
    /// Keeps SDL's video running.
    struct Video {
        explicit Video(Mode mode);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    Video video_;
    Handle<SDL_Window> window_;
    Handle<SDL_Renderer> renderer_;
};

} // namespace platform
