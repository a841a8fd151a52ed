#pragma once

#include "engine/engine.h"
#include "platform/handle.h"

#include <SDL.h>

#include <map>

namespace bench {

/// The yardstick for a race frame: the scenery layers that span the screen, drawn with SDL in the plain way.
class BareScenery {
public:
    explicit BareScenery(SDL_Renderer* renderer) : renderer_(renderer) {}

    /// Takes the layers, and where they stand, from the game's present frame.
    void follow(const engine::Engine& engine);
    /// Draws them to the last pixel and presents them.
    void show() const;

private:
    struct Tile {
        SDL_Texture* texture;
        SDL_FRect place;
    };

    SDL_Texture* texture(const std::string& path);

    SDL_Renderer* renderer_;
    std::map<std::string, platform::Handle<SDL_Texture>> textures_;
    std::vector<Tile> tiles_;
};

} // namespace bench
