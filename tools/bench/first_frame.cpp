// Preloaded into a program, this stops it as soon as its first frame is presented. So the launch that is
// timed is that of the very program that players start.

#include "bench/finish_drawing.h"

#include <dlfcn.h>

#include <csignal>

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer)
{
    bench::finishDrawing(renderer);
    reinterpret_cast<decltype(&SDL_RenderPresent)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"))(renderer);
    std::raise(SIGSTOP);
}
