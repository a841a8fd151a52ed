#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace bench {

/// A program that stops itself wherever it is to be measured. It is killed with this object.
class ChildProcess {
public:
    /// Starts `command`, with the library `preload` if one is named, and waits for its first stop.
    explicit ChildProcess(std::vector<std::string> command, const std::string& preload = {});
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    /// Throws when the program ends instead.
    void runToNextStop();

    /// In MiB: the most that it has held in memory at once.
    double peakResident() const { return status("VmHWM:"); }
    /// In MiB: what it holds now, less the pages of files, which the system may drop at will.
    double allocated() const { return status("RssAnon:"); }

private:
    void awaitStop() const;
    double status(std::string_view field) const;

    std::string name_;
    pid_t id_ = 0;
};

} // namespace bench
