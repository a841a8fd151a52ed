/*
 * Keeps the player's account in memory as `profile_`, loaded once at construction, and hands the
 * whole of it to the profile file after a change. Requests that carry a listener are answered by a
 * scheduled call, while unlocks, scores and snapshot reads act at once. Signing in only sets a
 * flag, on which loaded achievements, unlocks, scores and the opening of snapshots depend.
 */
#include "services/offline_game_service.h"

#include "config.h"
#include "services/achievement_list.h"
#include "services/leaderboard.h"

namespace game {

// `profile_` is loaded through `file_`, so `file_` must stay declared before it in the class:
// members are initialised in that order.
OfflineGameService::OfflineGameService(engine::Engine& engine, ProfileFile& file,
                                       std::function<Language()> language)
    : engine_(engine),
      language_(std::move(language)),
      file_(file),
      profile_(file_.load()),
      scope_(engine.scheduler())
{}

void OfflineGameService::signIn(std::function<void(const SignInEvent&)> listener)
{
    scope_.after({}, [this, listener = std::move(listener)] {
        signedIn_ = true;
        listener({SignInEvent::Name::Login});
    });
}

void OfflineGameService::loadAchievements(std::function<void(const std::vector<AchievementStatus>&)> listener)
{
    scope_.after({}, [this, listener = std::move(listener)] {
        // The flag is read when the answer is given, not when the list is requested.
        listener(signedIn_ ? achievements() : std::vector<AchievementStatus>{});
    });
}

void OfflineGameService::unlockAchievements(const std::vector<std::string>& ids)
{
    if (!signedIn_)
        return;
    bool added = false;
    // The insertion stands left of `||` so that it runs for each id; the other way round, the
    // first new one would keep the rest from being stored.
    for (const std::string& id : ids)
        added = profile_.unlocked.insert(id).second || added;
    if (added)
        file_.save(profile_);
}

void OfflineGameService::showAchievements()
{
    engine_.open<AchievementList>(generalTexts(language_()), achievements());
}

void OfflineGameService::submitScore(std::string_view leaderboardId, int score)
{
    const std::optional<int> best = bestScore(leaderboardId);
    // A first score is stored even when it is 0; after that only a higher one is, so an equal
    // score causes no write.
    if (signedIn_ && (!best || score > *best)) {
        profile_.bestScores[std::string(leaderboardId)] = score;
        file_.save(profile_);
    }
}

void OfflineGameService::showLeaderboard(std::string_view leaderboardId)
{
    engine_.open<Leaderboard>(generalTexts(language_()), bestScore(leaderboardId));
}

void OfflineGameService::openSnapshot(std::string_view name,
                                      std::function<void(const SnapshotEvent&)> listener)
{
    // The name itself serves as the id, and is copied because the view may not outlive this call.
    scope_.after({}, [this, id = std::string(name), listener = std::move(listener)] {
        listener({.snapshotId = id, .isError = !signedIn_});
    });
}

std::string OfflineGameService::readSnapshot(std::string_view snapshotId) const
{
    const auto found = profile_.snapshots.find(std::string(snapshotId));
    // A snapshot that was never saved reads as empty text, so opening a missing one needs no
    // write.
    return found != profile_.snapshots.end() ? found->second.contents : "";
}

void OfflineGameService::saveSnapshot(std::string_view snapshotId, std::string_view contents,
                                      std::string_view description)
{
    profile_.snapshots[std::string(snapshotId)] = {std::string(contents), std::string(description)};
    file_.save(profile_);
}

std::vector<AchievementStatus> OfflineGameService::achievements() const
{
    using enum AchievementStatus::State;
    std::vector<AchievementStatus> list;
    list.reserve(config::achievementIds.size());
    // Walks the configured ids, so the list keeps their order and leaves out a stored id that is
    // not among them.
    for (const std::string_view configured : config::achievementIds) {
        const std::string id(configured);
        list.push_back({id, profile_.unlocked.contains(id) ? Unlocked : Revealed});
    }
    return list;
}

std::optional<int> OfflineGameService::bestScore(std::string_view leaderboardId) const
{
    const auto found = profile_.bestScores.find(std::string(leaderboardId));
    return found != profile_.bestScores.end() ? std::optional(found->second) : std::nullopt;
}

} // namespace game
