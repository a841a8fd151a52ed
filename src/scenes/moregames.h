#pragma once

#include "scenes/common/panel_screen.h"
#include "services/promoted_games.h"

#include <string_view>

namespace game {

/// Promotes two other games, chosen by the player's language, each with a button to its store page.
class MoreGamesScreen final : public PanelScreen {
public:
    explicit MoreGamesScreen(Context& context) : PanelScreen(context, music::kMenu) {}

    void create() override;

private:
    void addSlot(std::string_view id, const PromotedGame& slot, float top);
    void moreGamesButtonFunction(std::string_view page) const;
};

} // namespace game
