#pragma once

#include "services/promoted_games.h"
#include "services/service_overlay.h"
#include "texts/general_texts.h"

namespace game {

/// A full-screen card for one game, with the way to its store page. It can be closed at once.
class InterstitialAd final : public ServiceOverlay {
public:
    InterstitialAd(engine::Engine& engine, const GeneralTexts& texts, const PromotedGame& promoted);
};

} // namespace game
