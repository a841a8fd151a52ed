/*
 * Turns key presses and releases into engine calls: held controls, system keys and turns of the
 * phone. The set of held keys filters out repeats and lets several keys share one control.
 */
#include "platform/keyboard.h"

#include <SDL.h>

#include <algorithm>

namespace platform {
namespace {

using engine::ControlRole;
using engine::SystemKey;

/// Degrees: a flick of the wrists.
constexpr float kTurn = 12;

ControlRole roleOf(int code)
{
    switch (code) {
    case SDLK_SPACE:
    case SDLK_UP:
        return ControlRole::Throttle;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
        return ControlRole::Shift;
    case SDLK_n:
        return ControlRole::Boost;
    default:
        return ControlRole::None;
    }
}

std::optional<SystemKey> systemKeyOf(int code)
{
    switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return SystemKey::Back;
    case SDLK_MENU:
        return SystemKey::Menu;
    case SDLK_VOLUMEUP:
        return SystemKey::VolumeUp;
    case SDLK_VOLUMEDOWN:
        return SystemKey::VolumeDown;
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<int> Keyboard::keyNamed(const std::string& name)
{
    const SDL_Keycode code = SDL_GetKeyFromName(name.c_str());
    return code == SDLK_UNKNOWN ? std::nullopt : std::optional<int>(code);
}

void Keyboard::key(int code, bool down)
{
    // Drops repeated presses, and also the release of a key that is not in the set, such as one
    // cleared by forgetKeys.
    if (held_.contains(code) == down)
        return;
    if (down)
        held_.insert(code);
    else
        held_.erase(code);

    if (const ControlRole role = roleOf(code); role != ControlRole::None) {
        const auto holdsItToo = [&](int other) { return other != code && roleOf(other) == role; };
        // With Space and Up both down, the second press and the first release tell the engine
        // nothing; the throttle is let go only when the last of them rises.
        if (std::ranges::none_of(held_, holdsItToo))
            engine_.holdControl(role, down);
    } else if (const auto key = systemKeyOf(code)) {
        engine_.systemKey({*key, down}); // the desktop sees to its volume keys whatever the answer
    } else if (down && (code == SDLK_LEFT || code == SDLK_RIGHT)) {
        // A turn happens once per press; the release does nothing, and holding the key does not
        // repeat it.
        engine_.turn(code == SDLK_LEFT ? -kTurn : kTurn);
    }
}

} // namespace platform
