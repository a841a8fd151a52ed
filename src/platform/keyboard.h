#pragma once

#include "engine/engine.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace platform {

/// Plays a phone with the keys of a desktop: fingers on the controls, turns of the phone, its back key.
class Keyboard {
public:
    /// For --help.
    static constexpr std::string_view kHelp =
        "Keys:\n"
        "  Space, Up      gas pedal\n"
        "  Enter, Shift   shift paddle\n"
        "  N              nitro\n"
        "  Left, Right    turn the phone: a few quick turns regain grip\n"
        "  Esc            the phone's back key\n"
        "The mouse is a finger; its wheel scrolls lists.";

    /// The code of the key that SDL knows by this name, such as "Space" or "Left Shift".
    static std::optional<int> keyNamed(const std::string& name);

    explicit Keyboard(engine::Engine& engine) : engine_(engine) {}

    /// A key that is reported down again before it was up counts once.
    void key(int code, bool down);
    /// For when the window loses the keyboard.
    void forgetKeys() { held_.clear(); }

private:
    engine::Engine& engine_;
    std::set<int> held_;
};

} // namespace platform
