#pragma once

#include "engine/retrying_storage.h"

#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The app's preferences: named yes-or-no answers, kept from run to run. Whatever cannot be read counts as
/// never answered. A file that leaves less than `kRoomForAnswers` could not be saved again once the app has
/// answered: it is set aside, with one line on `errors`, and the app starts with no answers. A failed write
/// goes to `errors` and is tried again; meanwhile the file is removed, since an answer that the player has
/// changed must not stand at the next start, while one never given is only asked for again.
class Preferences {
public:
    /// Far more than all the answers that the app gives take, a line each: the game gives one, of 22 bytes.
    static constexpr std::size_t kRoomForAnswers = 4 << 10;

    Preferences(Storage& storage, std::ostream& errors);

    std::optional<bool> flag(std::string_view category, std::string_view name) const;
    void setFlag(std::string_view category, std::string_view name, bool value);

    /// Whether a write has not reached the storage yet.
    bool isBehind() const { return storage_.isBehind(); }
    /// Whether what keeps the writes back is a full disk.
    bool isOutOfSpace() const { return storage_.isOutOfSpace(); }
    /// Heard when saving begins to fail.
    Signal<>& unsaved() { return storage_.unsaved(); }

private:
    std::string text() const;

    Storage& disk_;
    RetryingStorage storage_;
    std::map<std::string, bool, std::less<>> flags_;
};

} // namespace engine
