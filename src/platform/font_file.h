#pragma once

#include "platform/handle.h"

#include <filesystem>
#include <memory>
#include <unordered_map>

struct SDL_Surface;

namespace platform {

/// One typeface, at any size.
class FontFile {
public:
    struct Rendered {
        Handle<SDL_Surface>
            pixels; ///< White with opacity, as high as a line; none for a character with no ink.
        int left;   ///< Where they start, from the pen.
    };

    /// Throws when the font cannot be loaded.
    explicit FontFile(const std::filesystem::path& path);
    ~FontFile();

    /// In shares of the text size.
    float advance(char32_t character);
    Rendered render(char32_t character, int pixelSize);

private:
    class Face;

    std::unique_ptr<Face> face_;
    std::unordered_map<char32_t, float> advances_;
};

} // namespace platform
