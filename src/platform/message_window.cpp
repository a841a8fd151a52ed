#include "platform/message_window.h"

#include "platform/video_drivers.h"

#include <SDL.h>

namespace platform {
namespace {

/// In characters, which are 7 pixels wide in SDL's window on X.
constexpr std::size_t kLineWidth = 80;

bool continuesCharacter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

} // namespace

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
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(),
                                 brokenIntoLines(text, kLineWidth).c_str(), nullptr);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::string brokenIntoLines(std::string_view text, std::size_t width)
{
    std::string lines;
    while (text.size() > width) {
        std::size_t length = text.find_last_of(' ', width);
        std::size_t gap = 1; // the space
        if (length == 0 || length == std::string_view::npos) {
            const std::size_t slash = text.find_last_of('/', width - 1);
            length = slash == 0 || slash == std::string_view::npos ? width : slash + 1;
            while (length > 1 && continuesCharacter(text[length]))
                --length;
            gap = 0;
        }
        lines.append(text.substr(0, length)).append("\n");
        text.remove_prefix(length + gap);
    }
    return lines.append(text);
}

} // namespace platform
