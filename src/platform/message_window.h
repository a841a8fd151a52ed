#pragma once

#include <string>

namespace platform {

/// The system's message window, which tells the player why the game stops before it has a window of its own.
///
/// Shows `text` as an error titled `title`, with an OK button, and returns when the player presses it. Where
/// there is no display, or SDL_VIDEODRIVER names a driver that shows nothing on one, it shows nothing and
/// returns at once.
void showErrorWindow(const std::string& title, const std::string& text);

} // namespace platform
