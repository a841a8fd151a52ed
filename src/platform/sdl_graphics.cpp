#include "platform/sdl_graphics.h"

#include "platform/sdl_blend.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

SDL_Color toSdl(engine::Color color)
{
    const auto byte = [](float share) {
        return static_cast<Uint8>(std::lround(std::clamp(share, 0.0F, 1.0F) * 255));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

} // namespace

SdlGraphics::SdlGraphics(const std::filesystem::path& assets) : textures_(assets), glyphs_(assets, textures_)
{}

SdlGraphics::~SdlGraphics() = default;

void SdlGraphics::drawFrame(const engine::Engine& engine, const Window& window)
{
    renderer_ = window.renderer();
    if (window.pixels() != surface_) {
        surface_ = window.pixels();
        glyphs_.clear();
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer_);
    engine.draw(surface_);
    SDL_RenderSetClipRect(renderer_, nullptr);
}

const engine::Glyph& SdlGraphics::glyph(engine::Font font, int pixelSize, char32_t character)
{
    return glyphs_.glyph(renderer_, font, pixelSize, character);
}

void SdlGraphics::clipTo(engine::Rect pixels)
{
    const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
    const SDL_Rect clip{whole(pixels.left), whole(pixels.top), whole(pixels.right) - whole(pixels.left),
                        whole(pixels.bottom) - whole(pixels.top)};
    SDL_RenderSetClipRect(renderer_, &clip);
}

void SdlGraphics::fill(std::span<const engine::Vertex> triangles, const engine::Brush& brush)
{
    if (triangles.empty())
        return;
    bool solid = true;
    vertices_.clear();
    for (const auto& [position, color, source] : triangles) {
        // SDL's multiply ignores opacity, so a fainter colour is made a paler one.
        const engine::Color shown =
            brush.blend == engine::Blend::Multiply ? mix(engine::kWhite, color, color.a) : color;
        vertices_.push_back({{position.x, position.y}, toSdl(shown), {source.x, source.y}});
        solid = solid && color.a >= 1;
    }

    SDL_Texture* texture = brush.texture ? textures_.prepare(renderer_, brush, solid) : nullptr;
    if (!texture)
        SDL_SetRenderDrawBlendMode(renderer_, sdlBlend(brush.blend, solid));
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
}

} // namespace platform
