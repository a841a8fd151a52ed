/*
 * Collects a frame's triangles from the engine, then draws them through SDL in batches. The
 * engine's draw call supplies the vertices, and neighbouring triangles drawn in the same manner
 * are joined. Nothing reaches the renderer's target until gathering is done, so a frame whose
 * glyphs did not fit can be gathered again.
 */
#include "platform/sdl_graphics.h"

#include "platform/sdl_blend.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

SDL_Color toSdl(engine::Color color)
{
    // Values outside 0 to 1 are clamped, since a byte would wrap; 0.5 becomes 128.
    const auto byte = [](float share) {
        return static_cast<Uint8>(std::lround(std::clamp(share, 0.0F, 1.0F) * 255));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

SDL_Rect toSdl(engine::Rect pixels)
{
    // Edges are rounded, not widths, so areas that share an edge still meet: 10.4 to 20.6 becomes
    // 10 to 21, which is 11 wide.
    const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
    return {whole(pixels.left), whole(pixels.top), whole(pixels.right) - whole(pixels.left),
            whole(pixels.bottom) - whole(pixels.top)};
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
        glyphs_.clear(); // the old sizes are of no use
    }
    // Comes before gathering, which may already add pages and write glyphs to textures.
    textures_.beginFrame(renderer_);
    gather(engine);
    // Some glyphs of the first pass are blank. After clear the atlas may grow, so the second pass
    // finds room, and endFrame then forbids growth again.
    if (glyphs_.full()) {
        glyphs_.clear();
        gather(engine);
    }
    glyphs_.endFrame();

    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer_);
    drawBatches();
}

void SdlGraphics::gather(const engine::Engine& engine)
{
    vertices_.clear();
    batches_.clear();
    engine.draw(surface_);
}

const engine::Glyph& SdlGraphics::glyph(engine::Font font, int pixelSize, char32_t character)
{
    return glyphs_.glyph(font, pixelSize, character);
}

void SdlGraphics::fill(std::span<const engine::Vertex> triangles, const engine::Brush& brush)
{
    if (triangles.empty())
        return;
    bool solid = true;
    for (const auto& [position, color, source] : triangles) {
        // SDL's multiply ignores opacity, so a fainter colour is made a paler one.
        const engine::Color shown =
            brush.blend == engine::Blend::Multiply ? mix(engine::kWhite, color, color.a) : color;
        vertices_.push_back({{position.x, position.y}, toSdl(shown), {source.x, source.y}});
        // One vertex that is not fully opaque makes the whole call need blending.
        solid = solid && color.a >= 1;
    }

    // Only the last batch is extended, because joining an earlier one would change what is painted
    // over what.
    if (const Manner manner{brush, clip_, solid}; batches_.empty() || batches_.back().manner != manner)
        batches_.push_back({manner});
    batches_.back().count += static_cast<int>(triangles.size());
}

void SdlGraphics::drawBatches()
{
    // Batches lie in the vertex list one after another, so advancing by each count finds the next
    // one's start.
    const SDL_Vertex* first = vertices_.data();
    for (const auto& [manner, count] : batches_) {
        const SDL_Rect clip = toSdl(manner.clip);
        SDL_RenderSetClipRect(renderer_, &clip);
        SDL_Texture* texture = manner.brush.texture ? textures_.prepare(manner.brush, manner.solid) : nullptr;
        // Without a texture SDL blends geometry by the renderer's draw mode; with one it uses the
        // texture's own.
        if (!texture)
            SDL_SetRenderDrawBlendMode(renderer_, sdlBlend(manner.brush.blend, manner.solid));
        // Without indices, each three vertices in turn make a triangle.
        SDL_RenderGeometry(renderer_, texture, first, count, nullptr, 0);
        first += count;
    }
    // The clip would otherwise stay set on the renderer after this frame.
    SDL_RenderSetClipRect(renderer_, nullptr);
}

} // namespace platform
