#pragma once

#include <CLI/CLI.hpp>

#include <exception>
#include <iostream>

namespace game {

/// The frame of a program's `main`: parses the arguments, answers --help, and then calls `run`. Whatever goes
/// wrong in either becomes one line on standard error and a failing exit code.
template <class Run>
int runProgram(CLI::App& program, int argc, char** argv, Run run)
{
    try {
        program.parse(argc, argv);
        run();
        return EXIT_SUCCESS;
    } catch (const CLI::Success& request) {
        return program.exit(request);
    } catch (const std::exception& error) {
        std::cerr << program.get_name() << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

} // namespace game
