#pragma once

#include "scenes/common/screen.h"

#include <string_view>

namespace game {

/// The choice between a street race, a championship and the story, as three picture cards.
class RaceKindScreen final : public Screen {
public:
    explicit RaceKindScreen(Context& context) : Screen(context, music::kRaceKinds) {}

    void create() override;

private:
    struct Card {
        std::string_view id;
        std::string_view picture;
        std::string_view label;
        RaceKind kind;
        std::string_view scene;
    };

    /// `column` is -1, 0 or 1, from the middle of the screen.
    Button& addCard(const Card& card, float column);
    void chooseRaceKind(Button& button, const Card& card);
};

} // namespace game
