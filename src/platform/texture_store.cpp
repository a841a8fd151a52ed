#include "platform/texture_store.h"

#include "platform/sdl_blend.h"
#include "platform/sdl_error.h"

#include <SDL_image.h>

#include <algorithm>
#include <span>

namespace platform {
namespace {

constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;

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

    engine::Rect box{width, height, 0, 0};
    Uint32 common = ~0U;
    for (int y = 0; y < surface.h; ++y) {
        const std::span row(static_cast<const Uint32*>(surface.pixels) +
                                std::ptrdiff_t{y} * surface.pitch / 4,
                            static_cast<std::size_t>(surface.w));
        for (const Uint32 pixel : row)
            common &= pixel;
        const auto first = std::find_if(row.begin(), row.end(), inked);
        if (first == row.end())
            continue;
        const auto end = std::find_if(row.rbegin(), row.rend(), inked).base();
        box = {std::min(box.left, static_cast<float>(first - row.begin())),
               std::min(box.top, static_cast<float>(y)),
               std::max(box.right, static_cast<float>(end - row.begin())), static_cast<float>(y + 1)};
    }
    return {{box.left / width, box.top / height, box.right / width, box.bottom / height},
            common >> kAlphaShift == SDL_ALPHA_OPAQUE};
}

} // namespace

const engine::Texture& TextureStore::picture(std::string_view path)
{
    if (const auto known = pictures_.find(path); known != pictures_.end())
        return *known->second;

    const Handle<SDL_Surface> decoded(IMG_Load((assets_ / path).c_str()), SDL_FreeSurface);
    Handle<SDL_Surface> surface(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), kFormat, 0) : nullptr,
                                SDL_FreeSurface);
    if (!surface)
        throw sdlError("cannot load the picture " + std::string(path));
    return *pictures_.emplace(path, &add(std::move(surface))).first->second;
}

const engine::Texture& TextureStore::blank(int side)
{
    Handle<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormat(0, side, side, 0, kFormat), SDL_FreeSurface);
    if (!surface)
        throw sdlError("cannot make a texture");
    return add(std::move(surface));
}

const engine::Texture& TextureStore::add(Handle<SDL_Surface> surface)
{
    const auto [inked, opaque] = measure(*surface);
    const engine::Texture texture{static_cast<int>(entries_.size()),
                                  {static_cast<float>(surface->w), static_cast<float>(surface->h)},
                                  inked};
    entries_.push_back({texture, opaque, std::move(surface), {nullptr, SDL_DestroyTexture}});
    return entries_.back().texture;
}

TextureStore::Entry& TextureStore::upload(SDL_Renderer* renderer, const engine::Texture& texture)
{
    Entry& entry = entries_.at(static_cast<std::size_t>(texture.id));
    if (const Handle<SDL_Surface> surface = std::move(entry.waiting)) {
        entry.uploaded.reset(
            SDL_CreateTexture(renderer, kFormat, SDL_TEXTUREACCESS_STATIC, surface->w, surface->h));
        if (SDL_UpdateTexture(entry.uploaded.get(), nullptr, surface->pixels, surface->pitch) != 0)
            throw sdlError("cannot make a texture");
    }
    return entry;
}

void TextureStore::write(SDL_Renderer* renderer, const engine::Texture& texture, int x, int y,
                         const SDL_Surface& pixels)
{
    const SDL_Rect place{x, y, pixels.w, pixels.h};
    SDL_UpdateTexture(upload(renderer, texture).uploaded.get(), &place, pixels.pixels, pixels.pitch);
}

SDL_Texture* TextureStore::prepare(SDL_Renderer* renderer, const engine::Brush& brush, bool solid)
{
    const Entry& entry = upload(renderer, *brush.texture);
    SDL_Texture* texture = entry.uploaded.get();
    SDL_SetTextureBlendMode(texture, sdlBlend(brush.blend, solid && entry.opaque));

    const SDL_ScaleMode wanted = brush.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
    if (SDL_ScaleMode current{}; SDL_GetTextureScaleMode(texture, &current) == 0 && current != wanted) {
        SDL_RenderFlush(renderer); // the change would reach back to draws that are still queued
        SDL_SetTextureScaleMode(texture, wanted);
    }
    return texture;
}

} // namespace platform
