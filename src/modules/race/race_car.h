#pragma once

#include "data/cardatastable.h"
#include "engine/sprite.h"
#include "ui/theme.h"

#include <vector>

namespace game {

/// A car on the strip as it is seen: body, wheels, shadow, flames and smoke. It is moved by its driver,
/// `HeroCar` or `EnemyCar`, and stays in its group when they go.
///
/// The road scrolls under both cars; a car's own moves only decide who is ahead.
class RaceCar {
public:
    struct Look {
        int id; ///< In the catalogue.
        Color tint;
        engine::Milliseconds rockPeriod; ///< How often the idling engine shakes the body.
    };

    /// Stands the car with its front on the screen's centre line and its middle at height `lane`.
    RaceCar(Group& group, const CarCatalogue& catalogue, const Look& look, float lane);

    /// The x that counts as the car's front. It is that of the full-size picture, a little ahead of the drawn
    /// one.
    double front() const { return x_ + halfWidth_; }
    /// The front and the body's height, for placing texts.
    Vec2 nose() const { return {static_cast<float>(front()), car_.y()}; }

    void advance(double distance);
    /// Downward from the lane.
    void setOffset(float offset) { car_.setY(lane_ + offset); }
    void turnWheels(double degrees);

    /// Runs `tick` for as long as a launch lasts.
    void launch(Action tick);
    /// Drives off the screen for good. `power` is horsepower a kilogram.
    void driveOff(double power);

    void playStartEffects();
    void hideStartFlame() { startFlame_->setVisible(false); }
    void playGearChangeFlame();

private:
    void addEffects(Size size);
    void addWheels(Vec2 front, Vec2 rear);
    void rock();

    Group& car_;
    double halfWidth_;
    double x_;
    float lane_;
    Image* body_ = nullptr;
    std::vector<Image*> turningParts_;
    engine::Sprite* startFlame_ = nullptr;
    engine::Sprite* gearChangeFlame_ = nullptr;
    engine::Sprite* smoke_ = nullptr;
    Scope scope_;
};

/// How far a car of this power a kilogram creeps in one tick of a launch or a push.
double creepStep(double power);

} // namespace game
