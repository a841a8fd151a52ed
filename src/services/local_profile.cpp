#include "services/local_profile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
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

/// Whether a best score is one that the game could have submitted: a reputation, which is a whole number
/// from 0 to the most that an `int` holds. Any other would be read as some other number, or as none.
bool isScore(const nlohmann::json& score)
{
    constexpr int kMost = std::numeric_limits<int>::max();
    if (score.is_number_unsigned())
        return score.get<std::uint64_t>() <= kMost;
    if (score.is_number_integer())
        return score.get<std::int64_t>() >= 0 && score.get<std::int64_t>() <= kMost;
    const double real = score.is_number_float() ? score.get<double>() : 0.5;
    return std::trunc(real) == real && 0 <= real && real <= kMost;
}

/// Nothing unless the text is a profile that can still be saved once play has added to it, and holds only
/// what the game can show.
std::optional<LocalProfile> parse(const std::optional<std::string>& text)
{
    if (!text)
        return std::nullopt;
    try {
        const auto document = nlohmann::json::parse(*text);
        const auto scores = document.find("bestScores");
        if (scores != document.end() && scores->is_object() && !std::ranges::all_of(*scores, isScore))
            return std::nullopt;
        auto profile = document.get<LocalProfile>();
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
