/*
 * Draws each glyph on first request, copies it into a shared texture page and remembers where it
 * lies. Places are handed out left to right in rows, then down the page, then on the next page.
 * When no page may be added, glyphs come back blank and the atlas reports itself full until it is
 * cleared.
 */
#include "platform/glyph_atlas.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

/// In pixels: room for the largest text in the largest window.
constexpr int kPageSide = 768;

} // namespace

GlyphAtlas::GlyphAtlas(const std::filesystem::path& assets, TextureStore& textures)
    : textures_(textures),
      fonts_{FontFile(assets / "fonts/PressStart2P-Regular.ttf"), FontFile(assets / "fonts/DejaVuSans.ttf"),
             FontFile(assets / "fonts/DejaVuSans-Bold.ttf")}
{}

// The pages themselves stay and are filled again from the first.
void GlyphAtlas::clear()
{
    glyphs_.clear();
    cursor_ = {};
    mayGrow_ = true;
    full_ = false;
}

std::optional<GlyphAtlas::Cursor> GlyphAtlas::reserve(int width, int height)
{
    // At x = 740 a glyph 40 wide would end at 780, past 768, so it starts a new row below the
    // tallest glyph of this one.
    if (cursor_.x + width > kPageSide)
        cursor_ = {.page = cursor_.page, .y = cursor_.y + cursor_.rowHeight};
    if (cursor_.y + height > kPageSide)
        cursor_ = {.page = cursor_.page + 1};
    // Once this fails the cursor stays past the last page, so later requests fail too until clear.
    if (cursor_.page == pages_.size()) {
        full_ = !mayGrow_;
        if (full_)
            return std::nullopt;
        pages_.push_back(&textures_.blank(kPageSide));
    }

    const Cursor place = cursor_;
    cursor_.x += width;
    cursor_.rowHeight = std::max(cursor_.rowHeight, height);
    return place;
}

const engine::Glyph& GlyphAtlas::glyph(engine::Font font, int pixelSize, char32_t character)
{
    // The character fills the low 32 bits and the size the 24 above, so a size must stay below
    // 2^24 to keep out of the font's bits.
    const std::uint64_t key =
        static_cast<std::uint64_t>(font) << 56U | static_cast<std::uint64_t>(pixelSize) << 32U | character;
    const auto [entry, isNew] = glyphs_.try_emplace(key);
    engine::Glyph& glyph = entry->second;
    if (!isNew)
        return glyph;

    const auto [pixels, left] = file(font).render(character, pixelSize);
    // The blank entry stays in the map, so a character without ink is not rendered again.
    if (!pixels || std::max(pixels->w, pixels->h) > kPageSide)
        return glyph;
    const std::optional<Cursor> place = reserve(pixels->w, pixels->h);
    if (!place)
        return glyph;
    glyph.texture = pages_[place->page];
    textures_.write(*glyph.texture, place->x, place->y, *pixels);

    constexpr float kTexel = 1.0F / kPageSide;
    const engine::Size size{static_cast<float>(pixels->w), static_cast<float>(pixels->h)};
    const engine::Vec2 corner{static_cast<float>(place->x), static_cast<float>(place->y)};
    glyph.source = engine::Rect::from(corner * kTexel, size * kTexel);
    // The box is centred on the line's middle in whole pixels: a height of 33 puts the top at -16.
    glyph.box = engine::Rect::from({static_cast<float>(left), -std::floor(size.height / 2)}, size);
    return glyph;
}

} // namespace platform
