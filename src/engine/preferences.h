#pragma once

#include "engine/retrying_storage.h"

#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The app's preferences: named yes-or-no answers, kept from run to run. Whatever cannot be read counts as
/// never answered, and is left as it is. A file that could not be saved again once the app has given every
/// answer that it gives, each at its longest, is set aside, with one line on `errors`, and the app starts
/// with no answers. A failed write goes to `errors` and is tried again; meanwhile the file is removed,
/// since an answer that the player has changed must not stand at the next start, while one never given is
/// only asked for again.
class Preferences {
public:
    /// An answer's place: "app/gdpr_result", say.
    struct Key {
        std::string_view category;
        std::string_view name;
    };

    /// `answers` are all that the app gives.
    Preferences(Storage& storage, std::ostream& errors, const std::vector<Key>& answers);

    std::optional<bool> flag(std::string_view category, std::string_view name) const;
    void setFlag(std::string_view category, std::string_view name, bool value);

    /// Whether a write has not reached the storage yet.
    bool isBehind() const { return storage_.isBehind(); }
    /// Whether what keeps the writes back is a full disk.
    bool isOutOfSpace() const { return storage_.isOutOfSpace(); }
    /// Heard when saving begins to fail.
    Signal<>& unsaved() { return storage_.unsaved(); }

private:
    using Flags = std::map<std::string, bool, std::less<>>;

    static std::string textOf(const Flags& flags);

    RetryingStorage storage_;
    Flags flags_;
};

} // namespace engine
