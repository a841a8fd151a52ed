#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// An answer to `signIn`. A service that had first to start says `Init`, and must be asked again.
struct SignInEvent {
    enum class Name { Init, Login, Logout };

    Name name = Name::Login;
    bool isError = false;
};

/// The answer to `openSnapshot`.
struct SnapshotEvent {
    std::string snapshotId;
    bool isError = false;
};

/// An achievement as the service knows it. A revealed one has yet to be unlocked.
struct AchievementStatus {
    enum class State { Hidden, Revealed, Unlocked };

    std::string id;
    State state = State::Revealed;
};

/// The player's account: achievements, leaderboards and snapshots, which are texts kept under a name.
///
/// Listeners are called in a later frame, so wrap them with `Scope::guard`. Until the player has signed in,
/// the list of achievements is empty, no snapshot opens, and unlocks and scores are dropped.
class GameService {
public:
    virtual ~GameService() = default;

    virtual void signIn(std::function<void(const SignInEvent&)> listener) = 0;

    virtual void loadAchievements(std::function<void(const std::vector<AchievementStatus>&)> listener) = 0;
    /// Unlocks these together: a profile kept on the device is saved once for them all.
    virtual void unlockAchievements(const std::vector<std::string>& ids) = 0;
    virtual void showAchievements() = 0;

    virtual void submitScore(std::string_view leaderboardId, int score) = 0;
    virtual void showLeaderboard(std::string_view leaderboardId) = 0;

    /// A snapshot that is missing is created, empty.
    virtual void openSnapshot(std::string_view name, std::function<void(const SnapshotEvent&)> listener) = 0;
    virtual std::string readSnapshot(std::string_view snapshotId) const = 0;
    virtual void saveSnapshot(std::string_view snapshotId, std::string_view contents,
                              std::string_view description) = 0;
};

} // namespace game
