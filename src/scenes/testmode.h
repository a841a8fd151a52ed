#pragma once

#include "scenes/common/driving_options_screen.h"

#include <vector>

namespace game {

/// Before a street race: Morvakis talks, the player chooses how to drive, and the opponent is drawn. Within
/// a series it only draws the opponent and passes straight on.
class StreetSetupScreen final : public DrivingOptionsScreen {
public:
    explicit StreetSetupScreen(Context& context);

    void create() override;
    void show(Phase phase) override;

private:
    void addSpeech(float left);
    Button& addLetsGo(Rect area);

    void drawOpponent();
    void setupButtonFunction(Button& button);

    std::vector<int> opponentCandidates_;
};

} // namespace game
