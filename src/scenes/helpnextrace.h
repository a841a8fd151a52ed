#pragma once

#include "scenes/common/screen.h"

namespace game {

/// A moment of black between two races of a championship, so that the race screen is built anew.
class NextRaceScreen final : public Screen {
public:
    explicit NextRaceScreen(Context& context) : Screen(context, music::kNone) {}

    void create() override;
    void show(Phase phase) override;
};

} // namespace game
