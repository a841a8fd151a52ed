#pragma once

#include "platform/font_file.h"
#include "platform/texture_store.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <unordered_map>
#include <vector>

namespace platform {

/// The glyphs that have been drawn, packed in rows into a few large textures.
class GlyphAtlas {
public:
    /// Throws when a font is missing.
    GlyphAtlas(const std::filesystem::path& assets, TextureStore& textures);

    float advance(engine::Font font, char32_t character) { return file(font).advance(character); }
    const engine::Glyph& glyph(SDL_Renderer* renderer, engine::Font font, int pixelSize, char32_t character);

    /// Forgets every glyph and fills the same textures anew: after a resize the old sizes are of no use.
    void clear();

private:
    struct Cursor {
        std::size_t page = 0;
        int x = 0;
        int y = 0;
        int rowHeight = 0;
    };

    FontFile& file(engine::Font font) { return fonts_.at(static_cast<std::size_t>(font)); }
    Cursor reserve(int width, int height);

    TextureStore& textures_;
    std::array<FontFile, 3> fonts_;
    std::unordered_map<std::uint64_t, engine::Glyph> glyphs_;
    std::vector<const engine::Texture*> pages_;
    Cursor cursor_;
};

} // namespace platform
