#pragma once

#include "engine/cannot_start.h"

#include <CLI/CLI.hpp>

#include <exception>
#include <iostream>

namespace game {

/// The frame of a program's `main`: parses the arguments, answers --help, and then calls `run`. Whatever goes
/// wrong in either becomes one line on standard error and a failing exit code. A refusal to start is then
/// also handed to `refused`, which may tell the player in some other way.
template <class Run, class Refused>
int runProgram(CLI::App& program, int argc, char** argv, Run run, Refused refused)
{
    try {
        program.parse(argc, argv);
        run();
        return EXIT_SUCCESS;
    } catch (const CLI::Success& request) {
        return program.exit(request);
    } catch (const std::exception& error) {
        std::cerr << program.get_name() << ": " << error.what() << '\n';
        if (const auto* refusal = dynamic_cast<const engine::CannotStart*>(&error))
            refused(*refusal);
        return EXIT_FAILURE;
    }
}

template <class Run>
int runProgram(CLI::App& program, int argc, char** argv, Run run)
{
    return runProgram(program, argc, argv, run, [](const engine::CannotStart&) {});
}

} // namespace game
