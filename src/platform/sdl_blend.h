#pragma once

#include "engine/graphics.h"

#include <SDL.h>

namespace platform {

/// What hides everything beneath it needs no blending, which is much faster without a graphics card.
constexpr SDL_BlendMode sdlBlend(engine::Blend blend, bool opaque)
{
    switch (blend) {
    case engine::Blend::Multiply:
        return SDL_BLENDMODE_MOD;
    case engine::Blend::Add:
        return SDL_BLENDMODE_ADD;
    case engine::Blend::Normal:
        break;
    }
    return opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

} // namespace platform
