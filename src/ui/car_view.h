#pragma once

#include "data/cardatastable.h"
#include "ui/theme.h"

namespace game {

/// A car at full size, facing right: its tinted body, its shadow and its wheels.
class CarView {
public:
    /// Of every body.
    static constexpr float kWidth = 400;
    static constexpr float kTallest = 136;

    enum class Wheels { Layered, Plain };

    /// `stand` is the middle of the body's bottom edge. Nothing is drawn until `show`.
    CarView(Group& group, Vec2 stand, Wheels wheels) : group_(group), stand_(stand), kind_(wheels) {}

    /// Builds a car in place of the last one, in front of the group's other objects.
    void show(const CarModel& model, const WheelPositions& offsets, Color tint);
    void tint(Color tint) { body_->tinted(tint); }
    void turnWheels(float degrees);

private:
    void addWheels(Vec2 rear, Vec2 front);

    Group& group_;
    Vec2 stand_;
    Wheels kind_;
    Owned<Image> body_;
    Owned<Image> shadow_;
    Owned<Group> wheels_;
};

} // namespace game
