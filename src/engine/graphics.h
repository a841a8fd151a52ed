#pragma once

#include "engine/color.h"
#include "engine/geometry.h"

#include <span>
#include <string_view>

namespace engine {

enum class Font { Game, System, SystemBold };

enum class Blend { Normal, Multiply, Add };

/// A picture that the platform holds for the rest of the run.
struct Texture {
    int id = 0;
    Size pixels;
    /// The part that is not wholly transparent, in shares of the width and the height.
    Rect inked{0, 0, 1, 1};
};

/// One character at one size, somewhere in a texture.
struct Glyph {
    const Texture* texture = nullptr; ///< None for a blank.
    Rect source;                      ///< In shares of the texture.
    Rect box;                         ///< In pixels, from the pen, which runs along the line's middle.
};

struct Vertex {
    Vec2 position; ///< In pixels.
    Color color;
    Vec2 source; ///< In shares of the texture.
};

/// How a run of triangles is filled.
struct Brush {
    const Texture* texture = nullptr;
    Blend blend = Blend::Normal;
    bool smooth = false; ///< Blend neighbouring texels ("linear") instead of taking the nearest.
};

/// Pictures, glyphs and triangles: all that the engine asks of a renderer.
class Graphics {
public:
    virtual ~Graphics() = default;

    /// Loads a picture by its asset path, the first time only. Throws when it cannot be loaded.
    virtual const Texture& picture(std::string_view path) = 0;

    /// How far `character` moves the pen, in shares of the text size.
    virtual float advance(Font font, char32_t character) = 0;
    /// Only while a frame is being drawn.
    virtual const Glyph& glyph(Font font, int pixelSize, char32_t character) = 0;

    virtual void clipTo(Rect pixels) = 0;
    virtual void fill(std::span<const Vertex> triangles, const Brush& brush) = 0;
};

} // namespace engine
