#pragma once

#include <stdexcept>
#include <string>
#include <system_error>

namespace engine {

/// Thrown when the app must not start on what it finds: a data folder that it cannot use, or a file that it
/// cannot read and that nothing can stand in for. Its text is one line for the player, who is also shown it
/// in a window where there is a display.
class CannotStart : public std::runtime_error {
public:
    explicit CannotStart(const std::string& reason) : std::runtime_error(reason) {}

    /// For a file that is there but could not be read, found at `place`.
    static CannotStart unreadable(const std::string& place, std::error_code why)
    {
        return CannotStart("Cannot read " + place + ": " + why.message());
    }

    /// For a file that could not be read, and then could not be moved aside out of harm's way.
    static CannotStart unmovable(const std::string& place, std::error_code unread, std::error_code unmoved)
    {
        return CannotStart("Cannot read " + place + " (" + unread.message() +
                           ") nor move it aside: " + unmoved.message());
    }
};

} // namespace engine
