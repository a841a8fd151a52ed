#pragma once

#include "engine/retrying_storage.h"

#include <map>
#include <set>
#include <string>

namespace game {

/// All that the offline game service knows of the player.
struct LocalProfile {
    struct Snapshot {
        std::string contents;
        std::string description;
    };

    std::set<std::string> unlocked;            ///< Achievement ids.
    std::map<std::string, int> bestScores;     ///< By leaderboard id.
    std::map<std::string, Snapshot> snapshots; ///< By name.
};

/// The profile's file. Like a save file it has a spare copy, which stands in when it is damaged and is made
/// level with it at every load, and a write that fails is tried again. Either mishap puts one line on
/// `errors`.
class ProfileFile {
public:
    ProfileFile(engine::Storage& storage, std::ostream& errors) : files_(storage, errors), errors_(errors) {}

    LocalProfile load();
    void save(const LocalProfile& profile);

    /// Whether a save has not reached the storage yet.
    bool isBehind() const { return files_.isBehind(); }
    /// Whether what keeps the saves back is a full disk.
    bool isOutOfSpace() const { return files_.isOutOfSpace(); }
    /// Heard when saving begins to fail.
    engine::Signal<>& unsaved() { return files_.unsaved(); }

private:
    engine::RetryingStorage files_;
    std::ostream& errors_;
};

} // namespace game
