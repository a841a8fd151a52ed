#pragma once

#include "scenes/common/panel_screen.h"

namespace game {

/// Promotes two other games, chosen by the player's language, each with a button to its store page.
class MoreGamesScreen final : public PanelScreen {
public:
    explicit MoreGamesScreen(Context& context) : PanelScreen(context, music::kMenu) {}

    void create() override;

private:
    struct Slot {
        std::string_view id;
        std::string_view icon;
        std::string_view title;
        std::string_view tagline;
        std::string_view page;
    };

    void addSlot(const Slot& slot, float top);
    void moreGamesButtonFunction(std::string_view page) const;
};

} // namespace game
