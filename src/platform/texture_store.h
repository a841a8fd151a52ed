#pragma once

#include "engine/graphics.h"
#include "platform/handle.h"

#include <deque>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace platform {

/// The textures of a run, by the ids that the engine knows them by.
///
/// A picture is decoded when it is first asked for and goes to the renderer when it is first drawn, so a
/// game that is never drawn needs no renderer.
class TextureStore {
public:
    explicit TextureStore(std::filesystem::path assets) : assets_(std::move(assets)) {}

    /// Throws when the picture cannot be loaded.
    const engine::Texture& picture(std::string_view path);
    std::size_t picturesDecoded() const { return pictures_.size(); }

    /// A transparent square for `write` to fill.
    const engine::Texture& blank(int side);
    /// `pixels` are ARGB.
    void write(SDL_Renderer* renderer, const engine::Texture& texture, int x, int y,
               const SDL_Surface& pixels);

    /// The renderer's texture, set up to draw with `brush`. With `solid`, no vertex is translucent.
    SDL_Texture* prepare(SDL_Renderer* renderer, const engine::Brush& brush, bool solid);

private:
    struct Entry {
        engine::Texture texture;
        bool opaque;
        Handle<SDL_Surface> waiting;
        Handle<SDL_Texture> uploaded;
    };

    const engine::Texture& add(Handle<SDL_Surface> surface);
    Entry& upload(SDL_Renderer* renderer, const engine::Texture& texture);

    std::filesystem::path assets_;
    std::deque<Entry> entries_;
    std::map<std::string, const engine::Texture*, std::less<>> pictures_;
};

} // namespace platform
