#pragma once

#include "scenes/common/panel_screen.h"

#include <string_view>

namespace game {

/// The three people who made the game, and their roles.
class CreditsScreen final : public PanelScreen {
public:
    explicit CreditsScreen(Context& context) : PanelScreen(context, music::kMenu) {}

    void create() override;

private:
    void addEntry(std::string_view name, std::string_view role, float y);
    void creditsButtonFunction() const { clickAndGoTo(scene::kSettings); }
};

} // namespace game
