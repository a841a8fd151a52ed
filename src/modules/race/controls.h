#pragma once

#include "modules/race/nitro_bottle.h"
#include "ui/theme.h"

namespace game {

/// What the player drives with: the shift paddle, the gas pedal and the nitro button with its bar.
///
/// Paddle and pedal act the moment a finger lands, anywhere in their corner of the screen.
class Controls {
public:
    struct Handlers {
        Action paddlePressed;
        Action gasPressed;
        Action gasReleased;
        Action nitroPressed;
    };

    Controls(Group& group, Handlers handlers);

    /// The button while the bottle is ready, the bar while it burns.
    void show(const NitroBottle& nitro);

private:
    void addNitro(Group& group, Vec2 nitrobase, Action pressed);

    Group* nitroButton_ = nullptr;
    Shape* testnitrobar_ = nullptr;
};

} // namespace game
