#pragma once

#include "scenes/common/screen.h"

#include <string_view>

namespace game {

/// The hub of the game: the ways to every other screen, the game service's two screens, the music and sound
/// switches and the feedback mail. The press lock covers every control.
class MenuScreen final : public Screen {
public:
    explicit MenuScreen(Context& context);

    void create() override;

private:
    void addHost();
    void addForwardButtons();
    void addServiceButtons();
    void addGlobeAndSwitches();
    void addFeedbackCorner();

    /// Stands `button` in the right-hand column, at a `place` counted from the top, as the way to `scene`.
    void placeInColumn(Button& button, int place, std::string_view scene);
    /// A round button in the bottom row, at a `place` counted from the right edge.
    Button& addRoundButton(int place, std::string_view image, std::string_view pressedImage = {});

    /// A press that needs no flash: the navigation click, then `action`.
    Action menuNavigate(Action action) const;
    void showAchievements() const;
    void showLeaderboard() const;
    void changeLanguage() const;
    void toggleMusic() { toggle(&PlayerRecord::musiconoff); }
    void toggleSounds() { toggle(&PlayerRecord::soundsonoff); }
    void sendFeedbackMail() const;

    void toggle(Switch PlayerRecord::*setting);
    void showSwitches() const;

    Button* musicSwitch_ = nullptr;
    Button* soundSwitch_ = nullptr;
};

} // namespace game
