#pragma once

#include <cerrno>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

/// The app's private storage: one text under each file name, kept from run to run.
class Storage {
public:
    /// Far larger than any text that the game writes, which stays below a few hundred kilobytes.
    static constexpr std::size_t kLargestText = 4 << 20;

    virtual ~Storage() = default;

    /// The text under `name`, or nothing when there is none. A file that exists but cannot be read gives
    /// an empty text, so that it is never mistaken for a missing one; so does anything under the name that
    /// is not a plain file, or one larger than `kLargestText`, which is never read.
    virtual std::optional<std::string> read(std::string_view name) const = 0;

    /// Replaces the text under `name`. A failure, a kill or a power cut leaves the old text or the new
    /// one, never a mixture. A text larger than `kLargestText`, which could not be read again, is refused
    /// with `std::errc::file_too_large`. A folder under the name fails with `std::errc::is_a_directory`; so
    /// the system says. Something under `temporaryOf(name)` that cannot be removed, such as a folder, fails
    /// with `std::errc::file_exists`.
    [[nodiscard]] virtual std::error_code write(std::string_view name, std::string_view text) = 0;

    /// Where a write may keep its text for a moment, before the text takes its name.
    static std::string temporaryOf(std::string_view name) { return std::string(name) + ".tmp"; }

    [[nodiscard]] virtual std::error_code rename(std::string_view from, std::string_view to) = 0;

    /// Removing a name that holds nothing succeeds.
    [[nodiscard]] virtual std::error_code remove(std::string_view name) = 0;

    /// Whether a failure means that the disk, or the user's share of it, is full: one that freeing space
    /// mends.
    static bool isOutOfSpace(std::error_code error)
    {
        return error == std::errc::no_space_on_device ||
               error == std::error_condition(EDQUOT, std::generic_category());
    }
};

} // namespace engine
