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
/// A picture is decoded when it is first asked for and goes to the renderer as soon as there is one, so a
/// game that is never drawn needs no renderer. Only backdrops do not stay: they are large, few are on show
/// at once, and one is quickly decoded again.
class TextureStore {
public:
    explicit TextureStore(std::filesystem::path assets) : assets_(std::move(assets)) {}

    /// Throws when the picture cannot be loaded.
    const engine::Texture& picture(std::string_view path);
    std::size_t picturesDecoded() const { return picturesDecoded_; }

    /// Comes before the calls below, always with the same renderer.
    void beginFrame(SDL_Renderer* renderer);

    /// A square for `write` to fill.
    const engine::Texture& blank(int side);
    /// `pixels` are 32 bits each, with the opacity on top and red at the bottom.
    void write(const engine::Texture& texture, int x, int y, const SDL_Surface& pixels);

    /// The renderer's texture, set up to draw with `brush`. With `solid`, no vertex is translucent.
    SDL_Texture* prepare(const engine::Brush& brush, bool solid);

private:
    struct Entry {
        engine::Texture texture;
        std::string path; ///< Empty for a blank.
        bool opaque = false;
        std::int64_t lastUsed = 0;   ///< The frame in which it was drawn, or after which it was asked for.
        Handle<SDL_Surface> waiting; ///< Until there is a renderer.
        Handle<SDL_Texture> uploaded;

        bool isBackdrop() const;
    };

    Entry& add(int width, int height);
    Entry& entryOf(const engine::Texture& texture);
    /// Brings back a backdrop that was dropped.
    Entry& use(Entry& entry);
    Handle<SDL_Surface> decode(std::string_view path);
    void hold(Entry& entry, Handle<SDL_Surface> pixels);
    Handle<SDL_Texture> makeTexture(int width, int height) const;
    /// One of the same size leaves its texture to `heir`, which spares the heap a hole.
    void dropIdleBackdrops(Entry& heir);

    std::filesystem::path assets_;
    std::deque<Entry> entries_;
    std::map<std::string, Entry*, std::less<>> pictures_;
    std::size_t picturesDecoded_ = 0;
    SDL_Renderer* renderer_ = nullptr;
    std::int64_t frame_ = 0;
};

} // namespace platform
