#pragma once

#include "scenes/common/panel_screen.h"

#include <string_view>

namespace game {

/// The ways to the privacy page, the consent question, the language choice, the credits and more games. It
/// saves nothing.
class SettingsScreen final : public PanelScreen {
public:
    explicit SettingsScreen(Context& context) : PanelScreen(context, music::kGarage) {}

    void create() override;

private:
    /// A button in the panel's column, at a `place` counted from the top.
    Button& addRow(int place, std::string_view id, std::string_view label);
    /// Every press on this screen: unless the screen is locked, the click and then `action`.
    Action settingsButtonFunction(Action action) const;
};

} // namespace game
