#pragma once

#include "engine/sprite.h"
#include "ui/theme.h"

#include <array>

namespace game {

/// Three gulls that peck at the road ahead of the cars until the start scares them off.
class Birds {
public:
    Birds(Group& view, float roadY);

    /// One tick of flight, each the way it faces.
    void flyBirdie(double speed);

private:
    std::array<engine::Sprite*, 3> birds_{};
    bool birdchangeonce_ = true; ///< They have yet to take off.
};

} // namespace game
