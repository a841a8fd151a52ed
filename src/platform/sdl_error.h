#pragma once

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace platform {

/// What could not be done, and SDL's reason.
inline std::runtime_error sdlError(const std::string& what)
{
    return std::runtime_error(what + ": " + SDL_GetError());
}

} // namespace platform
