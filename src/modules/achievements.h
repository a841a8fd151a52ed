#pragma once

#include "data/champdata.h"
#include "data/seconddata.h"
#include "engine/group.h"
#include "engine/owned.h"
#include "engine/scope.h"
#include "engine/screen_metrics.h"
#include "services/game_service.h"

#include <vector>

namespace game {

struct Context;

/// Announces achievements and reports them to the game service. It lasts for the run, since its notice and
/// the service's answer both outlive the screen that asked.
class Achievements {
public:
    /// What the records say the player has earned: the first street win and loss, and the badges.
    struct Facts {
        PlayerRecord player;
        ChampionshipProgress progress;
    };

    explicit Achievements(Context& context);

    /// Shows the notice for the achievement of this number, then unlocks every earned one that the service
    /// still lacks, so that an unlock which was lost earlier is made good.
    void checkachieve(int justEarned);
    /// Unlocks every achievement that the records hold and the service still lacks, and shows no notice: an
    /// unlock that a closed or killed game never sent is made good once the player has signed in.
    void unlockEarned();

    /// Where the notice stands: a band across the top of the screen, a quarter of its height.
    static engine::Rect noticeArea(const engine::ScreenMetrics& screen);
    /// The part of the screen below the notice while it shows, and all of it otherwise.
    engine::Rect uncovered() const;

private:
    void showNotice(int number);
    void removeachievementbox() { notice_.reset(); }
    void checkAchieveData(const std::vector<AchievementStatus>& achievements, const Facts& facts) const;

    Context& context_;
    engine::Owned<engine::Group> notice_;
    engine::Task noticeTimer_;
    engine::Scope scope_;
};

} // namespace game
