#include "services/local_profile.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <ostream>
#include <string_view>

namespace game {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LocalProfile::Snapshot, contents, description)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LocalProfile, unlocked, bestScores, snapshots)

namespace {

constexpr std::string_view kFile = "gameservice.profile";
constexpr std::string_view kSpare = "gameservice.profile.spare";
/// Far more than play ever adds to a profile: every achievement, a score and a snapshot of reputations.
constexpr std::size_t kRoomToGrow = 64 << 10;

/// Nothing unless the text is a profile that can still be saved once play has added to it.
std::optional<LocalProfile> parse(const std::optional<std::string>& text)
{
    if (!text)
        return std::nullopt;
    try {
        auto profile = nlohmann::json::parse(*text).get<LocalProfile>();
        if (nlohmann::json(profile).dump().size() > engine::Storage::kLargestText - kRoomToGrow)
            return std::nullopt;
        return profile;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

} // namespace

LocalProfile ProfileFile::load()
{
    const auto text = files_.read(kFile);
    if (auto profile = parse(text)) {
        // A kill between the two writes of a save leaves the spare one save behind, or not yet written.
        if (files_.read(kSpare) != text)
            files_.write(kSpare, *text);
        return *profile;
    }

    const auto spare = parse(files_.read(kSpare));
    LocalProfile profile = spare.value_or(LocalProfile{});
    if (text) {
        const std::optional<std::string> kept = files_.setAside(kFile, *text);
        errors_ << kFile << " is damaged: " << (kept ? "kept it as " + *kept : "could not keep it")
                << " and went back to " << (spare ? "its spare copy" : "an empty profile") << '\n';
        save(profile);
    }
    return profile;
}

void ProfileFile::save(const LocalProfile& profile)
{
    files_.writeWithSpare(kFile, kSpare, nlohmann::json(profile).dump());
}

} // namespace game
