#pragma once

#include "engine/engine.h"
#include "platform/glyph_atlas.h"
#include "platform/window.h"

#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

struct SDL_Vertex;

namespace platform {

/// The engine's renderer, on SDL. It only ever draws into one window, which must outlive it.
///
/// A frame is gathered whole before SDL sees any of it. A new glyph is thus written to its texture while
/// nothing waits to be drawn from it; otherwise the renderer would stop and finish its work for each one.
class SdlGraphics final : public engine::Graphics {
public:
    /// Throws when a font is missing.
    explicit SdlGraphics(const std::filesystem::path& assets);
    ~SdlGraphics() override;

    /// Draws the engine's present frame, with black bars where the window is of another shape.
    void drawFrame(const engine::Engine& engine, const Window& window);
    std::size_t picturesDecoded() const { return textures_.picturesDecoded(); }

    const engine::Texture& picture(std::string_view path) override { return textures_.picture(path); }
    float advance(engine::Font font, char32_t character) override { return glyphs_.advance(font, character); }
    const engine::Glyph& glyph(engine::Font font, int pixelSize, char32_t character) override;
    void clipTo(engine::Rect pixels) override { clip_ = pixels; }
    void fill(std::span<const engine::Vertex> triangles, const engine::Brush& brush) override;

private:
    /// How a run of triangles is drawn.
    struct Manner {
        engine::Brush brush;
        engine::Rect clip;
        bool solid; ///< No vertex is translucent.

        bool operator==(const Manner& other) const
        {
            return brush.texture == other.brush.texture && brush.blend == other.brush.blend &&
                   brush.smooth == other.brush.smooth && clip == other.clip && solid == other.solid;
        }
    };
    /// So many of `vertices_`, from where the batch before it ends.
    struct Batch {
        Manner manner;
        int count = 0;
    };

    void gather(const engine::Engine& engine);
    void drawBatches();

    TextureStore textures_;
    GlyphAtlas glyphs_;
    SDL_Renderer* renderer_ = nullptr;
    engine::Size surface_;
    engine::Rect clip_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<Batch> batches_;
};

} // namespace platform
