#pragma once

#include "engine/retrying_storage.h"
#include "engine/spared_file.h"

#include <map>
#include <optional>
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

/// The profile's file. Like a save file it has a spare copy, kept by the same rule: the spare stands in when
/// the file is gone, damaged or cannot be read, each damaged text is kept aside, and a write that fails is
/// tried again. Either mishap puts one line on `errors`. A profile is taken only if it can still be saved
/// once play has given it every achievement, the highest best score and the game's snapshot.
class ProfileFile {
public:
    /// Reads and judges the file and its spare, writing nothing. Throws `engine::CannotStart` when one of
    /// them cannot be read and neither can be taken.
    ProfileFile(engine::Storage& storage, std::ostream& errors);

    /// Moves the file aside if it could not be read, before anything else is written. Throws
    /// `engine::CannotStart` when it cannot be moved.
    void moveUnreadAside();
    /// The profile that the start found, once what it found has been put right.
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
    LocalProfile profile_;
    /// What the start found, until `load` has put it right.
    std::optional<engine::SparedFile> found_;
};

} // namespace game
