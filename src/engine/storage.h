#pragma once

#include <cerrno>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

namespace engine {

/// What a read finds under a name: no file, its text, or a file that is there but could not be read, with
/// the system's reason. The last is no verdict on the file: it may be whole, and be read at a later try.
class Found {
public:
    /// No file.
    Found() = default;
    Found(std::string text)
        : text_(std::move(text)) {} // NOLINT(google-explicit-constructor): a text is found
    static Found unreadable(std::error_code why)
    {
        Found found;
        found.error_ = why;
        return found;
    }

    bool isMissing() const { return !text_ && !error_; }
    bool isUnreadable() const { return static_cast<bool>(error_); }
    /// Nothing when there is no file, or when it could not be read.
    const std::optional<std::string>& text() const { return text_; }
    /// Why the file could not be read.
    std::error_code error() const { return error_; }

    bool operator==(const Found&) const = default;

private:
    std::optional<std::string> text_;
    std::error_code error_;
};

/// The app's private storage: one text under each file name, kept from run to run.
class Storage {
public:
    /// Far larger than any text that the game writes, which stays below a few hundred kilobytes.
    static constexpr std::size_t kLargestText = 4 << 20;

    virtual ~Storage() = default;

    /// What is under `name`. Anything there that is not a plain file, or a file larger than `kLargestText`,
    /// which is never read, gives an empty text: it can hold nothing that the app wrote.
    virtual Found read(std::string_view name) const = 0;

    /// Where the player finds the file under `name`, for messages.
    virtual std::string placeOf(std::string_view name) const { return std::string(name); }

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
