/*
 * Loads pictures, measures them and keeps them as SDL textures under ids that are their places in
 * one growing list. Pixels decoded before the first frame wait in their entries; the first frame
 * uploads them, and later ones go up at once. Each use stamps an entry with the frame number.
 * Uploading a backdrop drops the textures of backdrops without the present stamp, and their next
 * use decodes them again from the stored path.
 */
#include "platform/texture_store.h"

#include "platform/sdl_blend.h"
#include "platform/sdl_error.h"

#include <SDL_image.h>

#include <algorithm>
#include <span>
#include <utility>

namespace platform {
namespace {

/// That of a decoded PNG, so that the large sprite sheets need no second copy.
constexpr Uint32 kFormat = SDL_PIXELFORMAT_ABGR8888;
/// In pixels: a picture that hides all behind it is a backdrop from this size on.
constexpr float kSmallestBackdrop = 400 * 400;

struct Coverage {
    engine::Rect inked; ///< In shares of the picture.
    bool opaque;
};

Coverage measure(const SDL_Surface& surface)
{
    constexpr unsigned kAlphaShift = 24;
    const auto inked = [](Uint32 pixel) { return pixel >> kAlphaShift != 0; };
    const auto width = static_cast<float>(surface.w);
    const auto height = static_cast<float>(surface.h);

    // Starts inside out, so that the first inked row sets every edge. A picture with no ink keeps
    // it and yields 1, 1, 0, 0.
    engine::Rect box{width, height, 0, 0};
    // The AND of all pixels: its top byte stays 255 only if every pixel's opacity is 255.
    Uint32 common = ~0U;
    for (int y = 0; y < surface.h; ++y) {
        // The pitch counts bytes and may include padding, so rows are found by it and not by the
        // width.
        const std::span row(static_cast<const Uint32*>(surface.pixels) +
                                std::ptrdiff_t{y} * surface.pitch / 4,
                            static_cast<std::size_t>(surface.w));
        for (const Uint32 pixel : row)
            common &= pixel;
        const auto first = std::find_if(row.begin(), row.end(), inked);
        if (first == row.end())
            continue;
        // The base of a reverse iterator lies one past its pixel. Ink on pixels 2 to 5 of a row of
        // 10 gives 2 and 6, so shares 0.2 and 0.6.
        const auto end = std::find_if(row.rbegin(), row.rend(), inked).base();
        box = {std::min(box.left, static_cast<float>(first - row.begin())),
               std::min(box.top, static_cast<float>(y)),
               std::max(box.right, static_cast<float>(end - row.begin())), static_cast<float>(y + 1)};
    }
    return {{box.left / width, box.top / height, box.right / width, box.bottom / height},
            common >> kAlphaShift == SDL_ALPHA_OPAQUE};
}

} // namespace

// 400 by 400 is just enough; 800 by 199, at 159200 pixels, is not. A blank never counts, as it
// stays marked not opaque, and so is never dropped: it has no path to be decoded from.
bool TextureStore::Entry::isBackdrop() const
{
    return opaque && texture.pixels.width * texture.pixels.height >= kSmallestBackdrop;
}

const engine::Texture& TextureStore::picture(std::string_view path)
{
    if (const auto known = pictures_.find(path); known != pictures_.end())
        return use(*known->second).texture;

    Handle<SDL_Surface> pixels = decode(path);
    const Coverage coverage = measure(*pixels);
    Entry& entry = add(pixels->w, pixels->h);
    entry.texture.inked = coverage.inked;
    // Must be set before `hold`, which asks whether the entry is a backdrop.
    entry.opaque = coverage.opaque;
    entry.path = path;
    pictures_.emplace(path, &entry);
    hold(entry, std::move(pixels));
    return entry.texture;
}

void TextureStore::beginFrame(SDL_Renderer* renderer)
{
    // The exchange stores the renderer before the loop runs, so `hold` uploads instead of storing
    // the pixels again. Later calls find the old one set and skip the loop.
    if (!std::exchange(renderer_, renderer)) {
        for (Entry& entry : entries_)
            hold(entry, std::move(entry.waiting));
    }
    // Counted after the uploads: until then all waiting pictures bear the present frame's number,
    // and no backdrop among them drops another.
    ++frame_;
}

const engine::Texture& TextureStore::blank(int side)
{
    Entry& entry = add(side, side);
    entry.uploaded = makeTexture(side, side);
    return entry.texture;
}

void TextureStore::write(const engine::Texture& texture, int x, int y, const SDL_Surface& pixels)
{
    const SDL_Rect place{x, y, pixels.w, pixels.h};
    SDL_UpdateTexture(entryOf(texture).uploaded.get(), &place, pixels.pixels, pixels.pitch);
}

// The texture stays the store's own. The stamp from `use` keeps a backdrop's texture through this
// frame only, so it has to be asked for again in the next.
SDL_Texture* TextureStore::prepare(const engine::Brush& brush, bool solid)
{
    const Entry& entry = use(entryOf(*brush.texture));
    SDL_Texture* texture = entry.uploaded.get();
    SDL_SetTextureBlendMode(texture, sdlBlend(brush.blend, solid && entry.opaque));

    const SDL_ScaleMode wanted = brush.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
    // The scale mode belongs to the texture and not to a single draw. Comparing first spends a
    // flush only on a real change.
    if (SDL_ScaleMode current{}; SDL_GetTextureScaleMode(texture, &current) == 0 && current != wanted) {
        SDL_RenderFlush(renderer_); // the change would reach back to draws that are still queued
        SDL_SetTextureScaleMode(texture, wanted);
    }
    return texture;
}

TextureStore::Entry& TextureStore::add(int width, int height)
{
    // The size is read before the entry goes in, so the id is the entry's index. A deque does not
    // move its elements as it grows at the end, which keeps the pointers in `pictures_` and the
    // references given out valid.
    return entries_.emplace_back(Entry{.texture = {static_cast<int>(entries_.size()),
                                                   {static_cast<float>(width), static_cast<float>(height)}},
                                       .lastUsed = frame_,
                                       .waiting = {nullptr, SDL_FreeSurface},
                                       .uploaded = {nullptr, SDL_DestroyTexture}});
}

TextureStore::Entry& TextureStore::entryOf(const engine::Texture& texture)
{
    return entries_.at(static_cast<std::size_t>(texture.id));
}

TextureStore::Entry& TextureStore::use(Entry& entry)
{
    // Stamped before `hold`, which drops backdrops by this number.
    entry.lastUsed = frame_;
    if (!entry.uploaded && !entry.waiting)
        hold(entry, decode(entry.path));
    return entry;
}

Handle<SDL_Surface> TextureStore::decode(std::string_view path)
{
    Handle<SDL_Surface> pixels(IMG_Load((assets_ / path).c_str()), SDL_FreeSurface);
    if (pixels && pixels->format->format != kFormat)
        pixels.reset(SDL_ConvertSurfaceFormat(pixels.get(), kFormat, 0));
    // Catches a failed load and a failed conversion alike.
    if (!pixels)
        throw sdlError("cannot load the picture " + std::string(path));
    // Backdrops that are decoded again count again.
    ++picturesDecoded_;
    return pixels;
}

void TextureStore::hold(Entry& entry, Handle<SDL_Surface> pixels)
{
    if (!renderer_) {
        entry.waiting = std::move(pixels);
        return;
    }
    if (entry.isBackdrop())
        dropIdleBackdrops(entry);
    // An idle backdrop may just have left its texture here; the write below covers all of it.
    if (!entry.uploaded)
        entry.uploaded = makeTexture(pixels->w, pixels->h);
    write(entry.texture, 0, 0, *pixels);
}

Handle<SDL_Texture> TextureStore::makeTexture(int width, int height) const
{
    // `SDL_UpdateTexture` takes pixels in the texture's own format, so this must stay the format
    // that `decode` converts to.
    Handle<SDL_Texture> texture(
        SDL_CreateTexture(renderer_, kFormat, SDL_TEXTUREACCESS_STATIC, width, height), SDL_DestroyTexture);
    if (!texture)
        throw sdlError("cannot make a texture");
    return texture;
}

void TextureStore::dropIdleBackdrops(Entry& heir)
{
    for (Entry& entry : entries_) {
        if (!entry.isBackdrop() || entry.lastUsed == frame_)
            continue;
        // With `frame_` at 8, a 1280x720 backdrop last used in 7 passes its texture to an heir of
        // that size. One dropped earlier passes on null, and the search goes on.
        if (!heir.uploaded && entry.texture.pixels == heir.texture.pixels)
            heir.uploaded = std::move(entry.uploaded);
        entry.uploaded.reset();
    }
}

} // namespace platform
