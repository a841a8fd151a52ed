#include "services/local_profile.h"

#include "config.h"
#include "data/cloud_record.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string_view>
#include <utility>

namespace game {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LocalProfile::Snapshot, contents, description)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LocalProfile, unlocked, bestScores, snapshots)

namespace {

constexpr std::string_view kFile = "gameservice.profile";
constexpr std::string_view kSpare = "gameservice.profile.spare";
constexpr int kMost = std::numeric_limits<int>::max();

/// Whether a best score is one that the game could have submitted: a reputation, which is a whole number
/// from 0 to the most that an `int` holds. Any other would be read as some other number, or as none.
bool isScore(const nlohmann::json& score)
{
    if (score.is_number_unsigned())
        return score.get<std::uint64_t>() <= kMost;
    if (score.is_number_integer())
        return score.get<std::int64_t>() >= 0 && score.get<std::int64_t>() <= kMost;
    const double real = score.is_number_float() ? score.get<double>() : 0.5;
    return std::trunc(real) == real && 0 <= real && real <= kMost;
}

/// The profile as large as the game's own saves can make it: with every achievement, the highest best score,
/// and the game's snapshot at its widest where that is longer than the one that it holds.
LocalProfile widest(LocalProfile profile)
{
    for (const std::string_view id : config::achievementIds)
        profile.unlocked.emplace(id);
    profile.bestScores[std::string(config::leaderboardId)] = kMost;
    const LocalProfile::Snapshot game{CloudRecord{kMost, kMost, kMost}.text(),
                                      std::string(kCloudSnapshotDescription)};
    LocalProfile::Snapshot& held = profile.snapshots[std::string(kCloudSnapshotName)];
    if (nlohmann::json(game).dump().size() > nlohmann::json(held).dump().size())
        held = game;
    return profile;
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
        if (nlohmann::json(widest(profile)).dump().size() > engine::Storage::kLargestText)
            return std::nullopt;
        return profile;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

} // namespace

ProfileFile::ProfileFile(engine::Storage& storage, std::ostream& errors)
    : files_(storage, errors),
      errors_(errors),
      text_(files_.readPatiently(kFile)),
      spare_(files_.readPatiently(kSpare))
{
    if (auto profile = parse(text_.text())) {
        profile_ = std::move(*profile);
        taken_ = Taken::File;
    } else if (auto spare = parse(spare_.text())) {
        profile_ = std::move(*spare);
        taken_ = Taken::Spare;
    } else {
        // Either may be the only good copy, which an empty profile would take the place of.
        files_.refuseUnread(kFile, text_);
        files_.refuseUnread(kSpare, spare_);
    }
}

LocalProfile ProfileFile::load()
{
    if (std::exchange(settled_, true))
        return profile_;
    const engine::Found text = std::exchange(text_, {});
    const engine::Found spare = std::exchange(spare_, {});
    if (taken_ == Taken::File) {
        // A kill between the two writes of a save leaves the spare one save behind, or not yet written.
        if (spare != text)
            files_.write(kSpare, *text.text());
    } else if (text.isUnreadable()) {
        const std::string kept = files_.moveUnreadAside(kFile, text);
        errors_ << kFile << " cannot be read (" << text.error().message() << "): kept it as " << kept
                << " and went back to its spare copy\n";
        save(profile_);
    } else if (text.text()) {
        const std::optional<std::string> kept = files_.setAside(kFile, *text.text());
        errors_ << kFile << " is damaged: " << (kept ? "kept it as " + *kept : "could not keep it")
                << " and went back to " << (taken_ == Taken::Spare ? "its spare copy" : "an empty profile")
                << '\n';
        save(profile_);
    }
    return profile_;
}

void ProfileFile::save(const LocalProfile& profile)
{
    files_.writeWithSpare(kFile, kSpare, nlohmann::json(profile).dump());
}

} // namespace game
