#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

/// The system's message window, which tells the player why the game stops before it has a window of its own.
///
/// Shows `text` as an error titled `title`, with an OK button, and returns when the player presses it. Where
/// there is no display, or SDL_VIDEODRIVER names a driver that shows nothing on one, it shows nothing and
/// returns at once.
void showErrorWindow(const std::string& title, const std::string& text);

/// `text` in lines of at most `width` bytes, since the window breaks none itself and a long path would run
/// off the screen. A line ends at the last space that fits, or else after the last slash, or else between two
/// characters.
std::string brokenIntoLines(std::string_view text, std::size_t width);

} // namespace platform
