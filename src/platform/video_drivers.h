#pragma once

#include <SDL.h>

#include <string_view>

namespace platform {

/// Has SDL look for the player's display, unless SDL_VIDEODRIVER names other drivers. Left to itself, SDL
/// answers a missing display by drawing to none.
inline void chooseDisplayDrivers()
{
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
}

/// Whether SDL's video runs on a display, and not on a driver that shows nothing, such as "offscreen".
inline bool onDisplay()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver != nullptr && (std::string_view(driver) == "x11" || std::string_view(driver) == "wayland");
}

} // namespace platform
