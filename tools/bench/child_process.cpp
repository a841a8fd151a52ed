/*
 * Runs a program that is measured while it stands still. The constructor returns with the child
 * stopped; each later run lets it continue to its next stop, and its memory is read from /proc in
 * between.
 */
#include "bench/child_process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <stdexcept>

namespace bench {

ChildProcess::ChildProcess(std::vector<std::string> command, const std::string& preload)
    : name_(command.at(0))
{
    // The extra element stays null, which ends the argument list.
    std::vector<char*> arguments(command.size() + 1);
    std::transform(command.begin(), command.end(), arguments.begin(),
                   [](std::string& word) { return word.data(); });

    // This changes the environment of the calling process, which the child inherits through
    // `environ`.
    setenv("LD_PRELOAD", preload.c_str(), 1);
    if (posix_spawn(&id_, name_.c_str(), nullptr, nullptr, arguments.data(), environ) != 0)
        throw std::runtime_error("cannot start " + name_);
    awaitStop();
}

ChildProcess::~ChildProcess()
{
    // SIGKILL ends even a stopped process, so the wait below cannot hang on one.
    kill(id_, SIGKILL);
    waitpid(id_, nullptr, 0);
}

void ChildProcess::runToNextStop()
{
    kill(id_, SIGCONT);
    awaitStop();
}

void ChildProcess::awaitStop() const
{
    // An ended child is left for the destructor to collect, so that its id is not given to another first.
    siginfo_t change{};
    // Exits are waited for too, or a child that ended early would never be noticed.
    if (waitid(P_PID, static_cast<id_t>(id_), &change, WSTOPPED | WEXITED | WNOWAIT) != 0 ||
        change.si_code != CLD_STOPPED)
        throw std::runtime_error(name_ + " ended before it could be measured");
}

double ChildProcess::status(std::string_view field) const
{
    std::ifstream file("/proc/" + std::to_string(id_) + "/status");
    for (std::string word; file >> word;) {
        // Words split at white space, so the field is named with its colon. The number after it is
        // in KiB: 2048 gives 2.
        if (double kibibytes = 0; word == field && file >> kibibytes)
            return kibibytes / 1024;
    }
    throw std::runtime_error("cannot read the memory of " + name_);
}

} // namespace bench
