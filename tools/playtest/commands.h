#pragma once

#include "playtest/playtest.h"

namespace game {

inline constexpr std::string_view kCommandHelp =
    "Commands, one a line on standard input; each is answered with one line of JSON:\n"
    "  step N                   run N frames\n"
    "  down|move|up F X Y       finger F, in content units, from the next frame\n"
    "  tap ID                   press and release the control with this id (two frames)\n"
    "  key NAME down|up         a desktop key, by its SDL name\n"
    "  turn DEGREES             one gyroscope sample\n"
    "  objects, globals, audio, opened\n"
    "                           what is drawn, the shared state, the channels, the addresses asked for\n"
    "  load FILE, save FILE JSON\n"
    "                           a save file, through the codec\n"
    "  shot PATH                draw the present frame into a PNG\n"
    "  mix PATH                 with --mix: write all sound so far, as raw 44.1 kHz stereo floats";

/// Carries out one command and gives its answer. A bad one changes nothing and is answered with an error.
std::string runCommand(Playtest& game, const std::string& line);

} // namespace game
