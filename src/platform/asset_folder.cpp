/*
 * Searches from the program's own folder, or from the working directory when SDL cannot name it,
 * and prefers `assets` there to the installed place.
 */
#include "platform/asset_folder.h"

#include "platform/handle.h"

#include <SDL.h>

#include <stdexcept>

namespace platform {

std::filesystem::path findAssetFolder()
{
    const Handle<char> base(SDL_GetBasePath(), [](char* text) { SDL_free(text); });
    const std::filesystem::path programFolder = base ? base.get() : ".";
    for (const char* place : {"assets", INSTALLED_ASSET_FOLDER}) {
        // With an error code, a place that cannot be examined counts as absent instead of
        // throwing.
        std::error_code ignored;
        if (is_directory(programFolder / place, ignored))
            return (programFolder / place).lexically_normal();
    }
    throw std::runtime_error("cannot find the folder " + (programFolder / "assets").string());
}

} // namespace platform
