#pragma once

#include "services/game_service.h"
#include "services/service_overlay.h"
#include "texts/general_texts.h"

#include <span>

namespace game {

/// The game service's scrolling list of every achievement, with those unlocked in gold.
class AchievementList final : public ServiceOverlay {
public:
    /// `achievements` are in the order of their numbers.
    AchievementList(engine::Engine& engine, const GeneralTexts& texts,
                    std::span<const AchievementStatus> achievements);

private:
    void addTally(Rect area, int unlocked, int total);
};

} // namespace game
