#pragma once

#include "services/service_overlay.h"
#include "texts/general_texts.h"

#include <optional>

namespace game {

/// The leaderboard of a service that knows one player: their own best score.
class Leaderboard final : public ServiceOverlay {
public:
    Leaderboard(engine::Engine& engine, const GeneralTexts& texts, std::optional<int> bestScore);
};

} // namespace game
