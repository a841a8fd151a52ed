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
#include <variant>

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

/// The profile in a text, or why there is none: a profile must hold only what the game can show, and still
/// be saved once play has added to it.
std::variant<LocalProfile, std::string> parse(const std::string& text)
{
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception&) {
        return "it does not decode";
    }
    try {
        const auto scores = document.find("bestScores");
        if (scores != document.end() && scores->is_object() && !std::ranges::all_of(*scores, isScore))
            return "it holds a best score that the game cannot make";
        auto profile = document.get<LocalProfile>();
        if (nlohmann::json(widest(profile)).dump().size() > engine::Storage::kLargestText)
            return "it could grow too large to save";
        return profile;
    } catch (const nlohmann::json::exception&) {
        return "it holds no profile";
    }
}

std::string textOf(const LocalProfile& profile)
{
    return nlohmann::json(profile).dump();
}

} // namespace

ProfileFile::ProfileFile(engine::Storage& storage, std::ostream& errors)
    : files_(storage, errors),
      errors_(errors),
      found_(std::in_place, files_, std::string(kFile), std::string(kSpare),
             [this](const std::string& text) -> engine::SparedFile::Verdict {
                 auto parsed = parse(text);
                 if (auto* damage = std::get_if<std::string>(&parsed))
                     return {.damage = std::move(*damage)};
                 profile_ = std::get<LocalProfile>(std::move(parsed));
                 return {};
             })
{}

void ProfileFile::moveUnreadAside()
{
    if (found_)
        found_->moveUnreadAside();
}

LocalProfile ProfileFile::load()
{
    if (found_) {
        engine::SparedFile found = std::move(*found_);
        found_.reset();
        found.settle(errors_, "an empty profile", [this] { return textOf(profile_); });
    }
    return profile_;
}

void ProfileFile::save(const LocalProfile& profile)
{
    files_.writeWithSpare(kFile, kSpare, textOf(profile));
}

} // namespace game
