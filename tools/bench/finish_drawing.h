#pragma once

#include <SDL.h>

namespace bench {

/// Waits until all that was asked of the renderer has been drawn. Off screen, presenting only queues the
/// work; reading a pixel back cannot be put off.
inline void finishDrawing(SDL_Renderer* renderer)
{
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

} // namespace bench
