/*
 * Redraws the wide pictures of a game frame with plain SDL copies. Following a frame replaces the
 * list of tiles, loading each picture on first use; showing then only walks that list, so loading
 * stays out of the drawing.
 */
#include "bench/bare_scenery.h"

#include "bench/finish_drawing.h"
#include "platform/asset_folder.h"
#include "platform/sdl_error.h"

#include <SDL_image.h>

namespace bench {

void BareScenery::follow(const engine::Engine& engine)
{
    const engine::ScreenMetrics& screen = engine.screen();
    SDL_Rect surface{};
    SDL_RenderGetViewport(renderer_, &surface);
    const engine::Transform toPixels =
        screen.toPixels({static_cast<float>(surface.w), static_cast<float>(surface.h)});

    tiles_.clear();
    for (const engine::ShownObject& object : engine.objects()) {
        // Objects without a picture, narrower than the screen's `acw` or wholly off the screen are
        // left out.
        if (object.image.empty() || object.size.width < screen.acw ||
            !object.bounds().touches(screen.bounds()))
            continue;
        const engine::Rect place = toPixels.apply(object.bounds());
        // The tile only borrows its texture; the map owns it and drops none while this object
        // lives.
        tiles_.push_back({texture(object.image), {place.left, place.top, place.width(), place.height()}});
    }
}

void BareScenery::show() const
{
    SDL_RenderClear(renderer_);
    for (const Tile& tile : tiles_)
        SDL_RenderCopyF(renderer_, tile.texture, nullptr, &tile.place);
    finishDrawing(renderer_);
    SDL_RenderPresent(renderer_);
}

SDL_Texture* BareScenery::texture(const std::string& path)
{
    // An entry that exists is left as it is, so a picture is loaded once. After a failed load the
    // entry stays null, and the next call tries again.
    auto& texture = textures_.try_emplace(path, nullptr, SDL_DestroyTexture).first->second;
    if (!texture)
        texture.reset(IMG_LoadTexture(renderer_, (platform::findAssetFolder() / path).c_str()));
    if (!texture)
        throw platform::sdlError("cannot load the picture " + path);
    return texture.get();
}

} // namespace bench
