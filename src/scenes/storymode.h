#pragma once

#include "scenes/common/screen.h"

namespace game {

/// Uncle Varnis says that the story is yet to come. The screen is silent and leads only back.
class StoryScreen final : public Screen {
public:
    explicit StoryScreen(Context& context) : Screen(context, music::kNone) {}

    void create() override;

private:
    void storyButtonFunction() const { goTo(scene::kRaceKinds); }
};

} // namespace game
