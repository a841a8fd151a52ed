/*
 * Opens a window with SDL, gives it a renderer, and reports on or saves what that renderer shows.
 * The members are built in the order video, window, renderer, since each needs the one before, and
 * are torn down in reverse. A failure on the way throws, and the members already built clean up
 * after themselves. Sizes come in two units: the window's own and the renderer's pixels.
 */
#include "platform/window.h"

#include "platform/sdl_error.h"
#include "platform/video_drivers.h"

#include <SDL_image.h>

namespace platform {
namespace {

engine::Size toSize(int width, int height)
{
    return {static_cast<float>(width), static_cast<float>(height)};
}

SDL_Window* openWindow(const std::string& title, engine::Size size, Window::Mode mode)
{
    // Asking for OpenGL at once spares the renderer from opening the window a second time.
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE;
    // If the desktop's mode cannot be read, a fullscreen request opens an ordinary window of the
    // given size.
    if (SDL_DisplayMode desktop;
        mode == Window::Mode::Fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        size = toSize(desktop.w, desktop.h);
    }
    // The second round asks without OpenGL, for drivers that cannot offer it; only when both fail
    // does this throw.
    for (const Uint32 drawing : {Uint32{SDL_WINDOW_OPENGL}, Uint32{0}}) {
        if (SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED,
                                                  SDL_WINDOWPOS_CENTERED, static_cast<int>(size.width),
                                                  static_cast<int>(size.height), flags | drawing))
            return window;
    }
    throw sdlError("cannot open a window");
}

} // namespace

// The hints come before the video starts, because SDL picks its driver there.
Window::Video::Video(Mode mode)
{
    // The override priority beats even SDL_VIDEODRIVER in the environment, which an ordinary hint
    // gives way to.
    if (mode == Mode::Offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else
        chooseDisplayDrivers();
    // Offscreen, SDL leaves the interrupt and terminate signals alone, so Ctrl+C ends the program;
    // otherwise it turns them into quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, mode == Mode::Offscreen ? "1" : "0");
    // Draws are queued, so changing a texture that they use calls for a flush first, as in
    // `TextureStore::prepare`.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw sdlError("cannot open a display");
    SDL_StopTextInput(); // or a held key may bring up an input method
}

Window::Video::~Video()
{
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Offscreen does not ask to wait for the display, so `present` need not hold frames back there.
Window::Window(const std::string& title, engine::Size size, Mode mode)
    : video_(mode),
      window_(openWindow(title, size, mode), SDL_DestroyWindow),
      renderer_(
          SDL_CreateRenderer(window_.get(), -1, mode == Mode::Offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC),
          SDL_DestroyRenderer)
{
    if (!renderer_)
        throw sdlError("cannot draw in the window");
}

void Window::setIcon(const std::filesystem::path& picture)
{
    // A picture that does not load leaves the icon as it was. SDL keeps its own copy, so the
    // surface can go at once.
    if (const Handle<SDL_Surface> icon{IMG_Load(picture.c_str()), SDL_FreeSurface})
        SDL_SetWindowIcon(window_.get(), icon.get());
}

engine::Size Window::size() const
{
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return toSize(width, height);
}

engine::Size Window::pixels() const
{
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer(), &width, &height);
    return toSize(width, height);
}

double Window::refreshRate() const
{
    SDL_RendererInfo info{};
    SDL_DisplayMode display{};
    SDL_GetRendererInfo(renderer(), &info);
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &display);
    // Asks the renderer what it got, since a driver may refuse the wait. The zeroed mode makes a
    // failed query give 0.
    return (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 ? display.refresh_rate : 0;
}

void Window::present()
{
    SDL_RenderPresent(renderer_.get());
}

void Window::savePng(const std::string& path) const
{
    const engine::Size size = pixels();
    const Handle<SDL_Surface> shot(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.width),
                                                                  static_cast<int>(size.height), 0,
                                                                  SDL_PIXELFORMAT_RGB24),
                                   SDL_FreeSurface);
    // The order matters: the surface is tested before its pixels are touched. The pitch is passed
    // because rows may be padded.
    if (!shot ||
        SDL_RenderReadPixels(renderer(), nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch) != 0 ||
        IMG_SavePNG(shot.get(), path.c_str()) != 0)
        throw sdlError("cannot write " + path);
}

} // namespace platform
