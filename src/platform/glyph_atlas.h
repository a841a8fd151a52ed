#pragma once

#include "platform/font_file.h"
#include "platform/texture_store.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <unordered_map>
#include <vector>

namespace platform {

/// The glyphs that have been drawn, packed in rows into a large texture.
///
/// Text whose letters lie on several textures is slow to draw. So a full atlas is cleared rather than
/// enlarged, and takes another page only when a single frame needs it.
class GlyphAtlas {
public:
    /// Throws when a font is missing.
    GlyphAtlas(const std::filesystem::path& assets, TextureStore& textures);

    float advance(engine::Font font, char32_t character) { return file(font).advance(character); }
    const engine::Glyph& glyph(engine::Font font, int pixelSize, char32_t character);

    /// A glyph found no room and was given as a blank: `clear`, and draw the frame again.
    bool full() const { return full_; }
    /// Forgets every glyph and fills the same textures anew. Until `endFrame`, there is room for all.
    void clear();
    void endFrame() { mayGrow_ = false; }

private:
    struct Cursor {
        std::size_t page = 0;
        int x = 0;
        int y = 0;
        int rowHeight = 0;
    };

    FontFile& file(engine::Font font) { return fonts_.at(static_cast<std::size_t>(font)); }
    std::optional<Cursor> reserve(int width, int height);

    TextureStore& textures_;
    std::array<FontFile, 3> fonts_;
    std::unordered_map<std::uint64_t, engine::Glyph> glyphs_;
    std::vector<const engine::Texture*> pages_;
    Cursor cursor_;
    bool mayGrow_ = true;
    bool full_ = false;
};

} // namespace platform
