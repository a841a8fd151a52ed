#pragma once

#include "data/language.h"
#include "engine/engine.h"
#include "services/game_service.h"
#include "services/local_profile.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// A game service that needs no connection: the account is a profile in the app's storage, and signing in
/// always succeeds.
class OfflineGameService final : public GameService {
public:
    /// Takes the profile that `file` found.
    OfflineGameService(engine::Engine& engine, ProfileFile& file, std::function<Language()> language);

    void signIn(std::function<void(const SignInEvent&)> listener) override;

    void loadAchievements(std::function<void(const std::vector<AchievementStatus>&)> listener) override;
    void unlockAchievements(const std::vector<std::string>& ids) override;
    void showAchievements() override;

    void submitScore(std::string_view leaderboardId, int score) override;
    void showLeaderboard(std::string_view leaderboardId) override;

    void openSnapshot(std::string_view name, std::function<void(const SnapshotEvent&)> listener) override;
    std::string readSnapshot(std::string_view snapshotId) const override;
    void saveSnapshot(std::string_view snapshotId, std::string_view contents,
                      std::string_view description) override;

    /// The profile's saves: whether one has not reached the storage yet, and whether a full disk keeps it
    /// back; `unsaved` is heard when saving begins to fail.
    bool isBehind() const { return file_.isBehind(); }
    bool isOutOfSpace() const { return file_.isOutOfSpace(); }
    engine::Signal<>& unsaved() { return file_.unsaved(); }

private:
    std::vector<AchievementStatus> achievements() const;
    std::optional<int> bestScore(std::string_view leaderboardId) const;

    engine::Engine& engine_;
    std::function<Language()> language_;
    ProfileFile& file_;
    LocalProfile profile_;
    bool signedIn_ = false;
    engine::Scope scope_;
};

} // namespace game
