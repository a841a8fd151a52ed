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
    void clipTo(engine::Rect pixels) override;
    void fill(std::span<const engine::Vertex> triangles, const engine::Brush& brush) override;

private:
    TextureStore textures_;
    GlyphAtlas glyphs_;
    SDL_Renderer* renderer_ = nullptr;
    engine::Size surface_;
    std::vector<SDL_Vertex> vertices_;
};

} // namespace platform
