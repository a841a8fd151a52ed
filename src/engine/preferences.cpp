/*
 * Holds the flags in a map that is read from one text file at construction and written back whole
 * at each change. Loading also checks that the file would still fit once the given answers are
 * added, and otherwise starts empty. Lookups go to the map alone.
 */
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

Preferences::Preferences(Storage& storage, std::ostream& errors, const std::vector<Key>& answers)
    : storage_(storage, errors)
{
    std::istringstream lines(storage_.readPatiently(kFile).text().value_or(""));
    for (std::string line; std::getline(lines, line);) {
        // Any other line is skipped, and so is missing from the next text written.
        if (line.ends_with("=true") || line.ends_with("=false"))
            flags_[line.substr(0, line.rfind('='))] = line.ends_with("=true");
    }
    // Each answer is longest as a no.
    Flags answered = flags_;
    // Replaces a stored yes too, so the size measured is the largest that these answers can lead
    // to.
    for (const auto& [category, name] : answers)
        answered[keyOf(category, name)] = false;
    if (textOf(answered).size() <= Storage::kLargestText)
        return;
    // Cleared whether or not the file can then be moved.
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
    // Set before the write, so the new answer holds for this run even if saving fails.
    flags_[keyOf(category, name)] = value;
    if (!storage_.write(kFile, textOf(flags_)))
        storage_.remove(kFile); // a disk too full to write to may still remove
}

std::string Preferences::textOf(const Flags& flags)
{
    std::string text;
    for (const auto& [key, set] : flags)
        text.append(key).append(set ? kYes : kNo);
    return text;
}

} // namespace engine
