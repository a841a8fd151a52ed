/*
 * Declares the command line options and hands them to runProgram together with two callbacks, one
 * that starts the game and one that shows a refusal to start in a window. The work of starting
 * sits in the first callback, so that nothing is opened while the options are still being
 * declared.
 */
#include "command_line.h"
#include "config.h"
#include "platform/data_folder.h"
#include "platform/desktop.h"
#include "platform/keyboard.h"
#include "platform/message_window.h"
#include "platform/window_size.h"
#include "startup.h"

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

int main(int argc, char** argv) // NOLINT(bugprone-exception-escape): only declaring an option twice throws
{
    using platform::Window;

    const std::string appName(game::config::appName);
    // The options write into these variables and run captures them by reference, so they must be
    // filled in before run is called. The value set here is also the default that the help shows.
    std::string windowSize(platform::kDefaultWindowSize);
    std::string dataDir;
    bool fullscreen = false;

    CLI::App program(appName + ": drag races over 402 metres.", "vortrane-garage");
    program.set_version_flag("--version", appName + " " + std::string(game::config::version));
    program.add_option("--window", windowSize, "The window's size")->type_name("WxH")->capture_default_str();
    program.add_flag("--fullscreen", fullscreen, "Fill the screen");
    program.add_option("--data-dir", dataDir, "Keep the saves here, not in the XDG data folder")
        ->type_name("DIR");
    program.footer(std::string(platform::Keyboard::kHelp));

    const auto run = [&] {
        const engine::Size size = platform::parseWindowSize(windowSize);
        platform::DataFolder storage(dataDir.empty() ? platform::DataFolder::defaultPath()
                                                     : std::filesystem::path(dataDir));
        const auto mode = fullscreen ? Window::Mode::Fullscreen : Window::Mode::Resizable;
        // Stays empty until the callback given to the desktop fills it; value() below throws if
        // that has not happened by then.
        std::optional<game::GameFiles> files;
        platform::Desktop desktop(appName, size, mode, [&] { files.emplace(storage, std::cerr); });

        // Whole seconds, so two starts within the same second share a seed.
        const auto seed = static_cast<std::uint64_t>(std::time(nullptr));
        // Declared last and so destroyed first, before the desktop, the files and the storage.
        game::Game game(desktop.host(game::kContentSize, seed), files.value());
        desktop.run(game.engine());
    };
    // Started from the desktop, the player sees no standard error.
    return game::runProgram(program, argc, argv, run, [&](const engine::CannotStart& refusal) {
        platform::showErrorWindow(appName, refusal.what());
    });
}
