#include "platform/message_window.h"

#include "platform/video_drivers.h"

#include <SDL.h>

namespace platform {

void showErrorWindow(const std::string& title, const std::string& text)
{
    // Nothing is left to save, so an interrupt may end the wait; SDL's own handler would only queue a quit.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    chooseDisplayDrivers();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return;
    // Given no display of its own to show it on, SDL would look for one elsewhere, and ask another program
    // that complains when it finds none.
    if (onDisplay())
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace platform
