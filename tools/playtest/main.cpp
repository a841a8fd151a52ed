/*
 * Reads the options, builds one game from them and then feeds it standard input line by line,
 * writing an answer to standard output for each command until the input ends or the game quits.
 */
#include "command_line.h"
#include "platform/window_size.h"
#include "playtest/commands.h"

int main(int argc, char** argv) // NOLINT(bugprone-exception-escape): only declaring an option twice throws
{
    game::Playtest::Options options;
    std::string windowSize(platform::kDefaultWindowSize);

    CLI::App program("Runs the whole game with no window and no sound card, a frame at a time.", "playtest");
    program.add_option("--data-dir", options.dataDir, "The folder of the saves")
        ->type_name("DIR")
        ->required();
    program.add_option("--seed", options.seed, "Of the game's random numbers")->capture_default_str();
    program.add_option("--window", windowSize, "The window's size")->type_name("WxH")->capture_default_str();
    program.add_flag_callback(
        "--mix", [&] { options.sound = platform::Headless::Sound::Mixed; },
        "Mix the sound, for the mix command");
    program.footer(std::string(game::kCommandHelp));

    return game::runProgram(program, argc, argv, [&] {
        options.window = platform::parseWindowSize(windowSize);
        game::Playtest game(options);
        // quit() is asked first, so no line is taken after the command that ended the game. endl
        // flushes, or a script waiting for its answer could hang.
        for (std::string line; !game.quit() && std::getline(std::cin, line);)
            std::cout << game::runCommand(game, line) << std::endl;
    });
}
