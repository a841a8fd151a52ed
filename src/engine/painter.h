#pragma once

#include "engine/graphics.h"

namespace engine {

/// What an object draws itself with: the renderer, and where and how strongly the object appears.
struct Painter {
    Graphics& graphics;
    Transform toPixels; ///< From the object's own coordinates.
    Color tint;         ///< Multiplies every colour; carries the opacity of the object and its groups.

    /// Draws the part `source` of a texture (in shares of it) over `target`.
    void picture(const Texture& texture, Rect source, Rect target, Color color,
                 Blend blend = Blend::Normal) const;
};

} // namespace engine
