#include "engine/preferences.h"

#include <sstream>

namespace engine {
namespace {

/// One flag a line: "app/gdpr_result=true".
constexpr std::string_view kFile = "preferences.txt";

std::string keyOf(std::string_view category, std::string_view name)
{
    return std::string(category).append("/").append(name);
}

} // namespace

Preferences::Preferences(Storage& storage, std::ostream& errors) : storage_(storage, errors)
{
    std::istringstream lines(storage_.read(kFile).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        if (line.ends_with("=true") || line.ends_with("=false"))
            flags_[line.substr(0, line.rfind('='))] = line.ends_with("=true");
    }
}

std::optional<bool> Preferences::flag(std::string_view category, std::string_view name) const
{
    const auto found = flags_.find(keyOf(category, name));
    return found != flags_.end() ? std::optional(found->second) : std::nullopt;
}

void Preferences::setFlag(std::string_view category, std::string_view name, bool value)
{
    flags_[keyOf(category, name)] = value;
    std::string text;
    for (const auto& [key, set] : flags_)
        text += key + (set ? "=true\n" : "=false\n");
    storage_.write(kFile, text);
}

} // namespace engine
