#pragma once

#include "data/seconddata.h"

#include <optional>
#include <string>
#include <string_view>

namespace game {

/// The game service snapshot that holds the cloud record, and what the game describes it as.
inline constexpr std::string_view kCloudSnapshotName = "userGameDATA01";
inline constexpr std::string_view kCloudSnapshotDescription = "saved";

/// What the player's cloud snapshot holds: their three reputations.
struct CloudRecord {
    int jreputationrace = 0;
    int jreputationchamp = 0;
    int jreputationstory = 0;

    /// Nothing when the contents hold no JSON value. A field that is neither a number nor a number's text
    /// reads as 0.
    static std::optional<CloudRecord> parse(std::string_view contents);
    std::string text() const;

    /// Raises each of the player's reputations to the cloud's, where that is greater. False when none was.
    bool restoreInto(PlayerRecord& player) const;
};

} // namespace game
