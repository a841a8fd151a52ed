#pragma once

#include "scenes/common/driving_plates.h"
#include "scenes/common/screen.h"

namespace game {

/// A screen on which the player can choose how to drive. Each choice is saved at once, and the press lock
/// does not cover it.
class DrivingOptionsScreen : public Screen {
protected:
    using Screen::Screen;

    /// Along the right edge of `area`.
    void addPlates(Rect area, DrivingPlates::Pair pair);

private:
    void setDrivingOption(DrivingOptions options);
};

} // namespace game
