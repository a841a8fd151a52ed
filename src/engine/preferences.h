#pragma once

#include "engine/retrying_storage.h"

#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The app's preferences: named yes-or-no answers, kept from run to run. Whatever cannot be read counts as
/// never answered; a failed write goes to `errors` and is tried again.
class Preferences {
public:
    Preferences(Storage& storage, std::ostream& errors);

    std::optional<bool> flag(std::string_view category, std::string_view name) const;
    void setFlag(std::string_view category, std::string_view name, bool value);

private:
    RetryingStorage storage_;
    std::map<std::string, bool> flags_;
};

} // namespace engine
