/*
 * Measures and draws single characters through SDL_ttf. An advance is measured once per character
 * at one fixed size and kept as a share of the text size, while a picture is drawn anew for each
 * request. Both use one open font whose size changes between calls, so each asks for it by size
 * first.
 */
#include "platform/font_file.h"

#include "platform/sdl_error.h"

#include <SDL_ttf.h>

#include <algorithm>

namespace platform {
namespace {

/// Advances come in whole pixels, so they are measured at a size where that is exact enough.
constexpr int kMeasuringSize = 512;

struct Metrics {
    int left = 0;
    int right = 0;
    int advance = 0;
};

Metrics metricsOf(TTF_Font* font, char32_t character)
{
    Metrics metrics;
    TTF_GlyphMetrics32(font, character, &metrics.left, &metrics.right, nullptr, nullptr, &metrics.advance);
    return metrics;
}

void closeFont(TTF_Font* font)
{
    TTF_CloseFont(font);
    TTF_Quit(); // counted: the last one closes the library
}

} // namespace

class FontFile::Face {
public:
    explicit Face(const std::filesystem::path& path)
        : font_(TTF_Init() == 0 ? TTF_OpenFont(path.c_str(), size_) : nullptr, closeFont)
    {
        if (!font_)
            throw sdlError("cannot load the font " + path.filename().string());
        // Hinting would move strokes away from where the layout expects them.
        TTF_SetFontHinting(font_.get(), TTF_HINTING_NONE);
    }

    // The font returned is always the same object, so its size holds only until a call with
    // another number.
    TTF_Font* at(int pixelSize)
    {
        if (pixelSize != size_)
            TTF_SetFontSize(font_.get(), pixelSize);
        size_ = pixelSize;
        return font_.get();
    }

private:
    // Declared before font_, whose initialiser already reads it.
    int size_ = kMeasuringSize;
    Handle<TTF_Font> font_;
};

FontFile::FontFile(const std::filesystem::path& path) : face_(std::make_unique<Face>(path)) {}

FontFile::~FontFile() = default;

float FontFile::advance(char32_t character)
{
    const auto [known, isNew] = advances_.try_emplace(character);
    // An advance of 384 pixels at size 512 is kept as 0.75, which is 15 pixels in text of size 20.
    if (isNew)
        known->second =
            static_cast<float>(metricsOf(face_->at(kMeasuringSize), character).advance) / kMeasuringSize;
    return known->second;
}

FontFile::Rendered FontFile::render(char32_t character, int pixelSize)
{
    TTF_Font* font = face_->at(pixelSize);
    const Metrics metrics = metricsOf(font, character);
    SDL_Surface* pixels = metrics.right > metrics.left
                              ? TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255})
                              : nullptr;
    // A stroke that begins at -2 moves the picture 2 pixels left of the pen; one that begins at 3
    // gives 0, since SDL_ttf leaves that gap inside the picture.
    return {{pixels, SDL_FreeSurface}, std::min(0, metrics.left)};
}

} // namespace platform
