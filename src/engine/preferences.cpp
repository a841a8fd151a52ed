#include "engine/preferences.h"

#include <ostream>
#include <sstream>

namespace engine {
namespace {

/// One flag a line: "app/gdpr_result=true".
constexpr std::string_view kFile = "preferences.txt";
constexpr std::string_view kYes = "=true\n";
constexpr std::string_view kNo = "=false\n";

std::string keyOf(std::string_view category, std::string_view name)
{
    return std::string(category).append("/").append(name);
}

} // namespace

Preferences::Preferences(Storage& storage, std::ostream& errors) : disk_(storage), storage_(storage, errors)
{
    std::istringstream lines(storage_.read(kFile).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        if (line.ends_with("=true") || line.ends_with("=false"))
            flags_[line.substr(0, line.rfind('='))] = line.ends_with("=true");
    }
    if (text().size() <= Storage::kLargestText - kRoomForAnswers)
        return;
    flags_.clear();
    const std::optional<std::string> kept = storage_.moveAside(kFile);
    errors << kFile << " is damaged (it leaves no room for the answers that the game gives): "
           << (kept ? "kept it as " + *kept : "could not keep it") << " and went back to no answers\n";
}

std::optional<bool> Preferences::flag(std::string_view category, std::string_view name) const
{
    const auto found = flags_.find(keyOf(category, name));
    return found != flags_.end() ? std::optional(found->second) : std::nullopt;
}

void Preferences::setFlag(std::string_view category, std::string_view name, bool value)
{
    flags_[keyOf(category, name)] = value;
    if (!storage_.write(kFile, text()))
        static_cast<void>(disk_.remove(kFile)); // a disk too full to write to may still remove
}

std::string Preferences::text() const
{
    std::string text;
    for (const auto& [key, set] : flags_)
        text.append(key).append(set ? kYes : kNo);
    return text;
}

} // namespace engine
