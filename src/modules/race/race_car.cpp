/*
 * Builds one car out of layered pictures in a group of its own and animates it on request. The
 * constructor places the group, then adds flames, shadow, body and wheels, so that later ones lie
 * over earlier ones. Afterwards the driver's calls move the group, turn the wheels or start an
 * effect, while a timer rocks the body.
 */
#include "modules/race/race_car.h"

#include "data/shared_state.h"
#include "engine/stage.h"
#include "libraries/emitter.h"
#include "modules/race/sprite_sheets.h"
#include "modules/race/tick.h"
#include "ui/car_parts.h"

namespace game {
namespace {

constexpr float kScale = 0.8F;
constexpr float kShadowHeight = 40;
/// Degrees: just enough to lift the nose.
constexpr float kRockAngle = -0.4636476F;
constexpr auto kRockTime = 100ms;
constexpr int kLaunchTicks = 100;
constexpr double kDriveOffStep = 10;

constexpr engine::Sequence kSmokeOn{.count = sheet::kSmokeFrames.size(), .time = 3000ms};
constexpr engine::Sequence kFireStart{.count = sheet::kFireStartFrames.size(), .time = 500ms};
constexpr engine::Sequence kFireChange{.count = sheet::kFireChangeFrames.size(), .time = 500ms};

Vec2 toVec2(double x, double y)
{
    return {static_cast<float>(x), static_cast<float>(y)};
}

/// The effects are drawn for a car that faces left.
engine::Sprite& addEffect(Group& group, const engine::ImageSheet& sheet, float scale)
{
    auto& sprite = group.add<engine::Sprite>(sheet).hidden();
    sprite.setScale({-scale, scale});
    return sprite;
}

void play(engine::Sprite& sprite, const engine::Sequence& sequence)
{
    sprite.setVisible(true);
    sprite.play(sequence);
}

} // namespace

double creepStep(double power)
{
    return SharedState::Race::spinspeed + power * 2;
}

// With a picture 400 wide, halfWidth_ is 200 and x_ is the centre line less 200, so front() falls
// on the centre line. The body is drawn at 0.8, 320 wide, so its visible edge is 40 short of that.
// x_ is worked out from halfWidth_, which must stay declared before it.
RaceCar::RaceCar(Group& group, const CarCatalogue& catalogue, const Look& look, float lane)
    : car_(group.add<Group>()),
      halfWidth_(catalogue.generalinfo[look.id].width / 2.0),
      x_(group.stage().screen().cx - halfWidth_),
      lane_(lane),
      scope_(group.stage().scheduler())
{
    const CarModel& model = catalogue.generalinfo[look.id];
    const WheelPositions& wheels = catalogue.upgradelook[look.id];
    const Size size = model.size();
    const Vec2 rearWheel = toVec2(wheels.rimBx, wheels.rimBy);

    // The group must stand in place before the smoke is added, because the smoke's position is
    // worked out from it.
    car_.at(toVec2(x_, lane));
    addEffects(size);
    car_.add<Image>(kCarShadow, Size{size.width / 1.2F, kShadowHeight})
        .at(0, (size.height - kShadowHeight) / 2);
    body_ = &car_.add<Image>(model.filename, size * kScale).tinted(look.tint);
    addWheels(toVec2(wheels.rimFx, wheels.rimFy), rearWheel);

    // Not part of the car: the smoke stays on the start line.
    smoke_ = &addEffect(group, sheet::kStartsmoke, 1);
    // The rear wheel is given in the car's own coordinates, so the car's position is added once,
    // here. Later moves do not carry the smoke along.
    smoke_->at(car_.position() + rearWheel - Vec2{0, smoke_->size().height / 5});

    scope_.every(look.rockPeriod, [this] { rock(); });
}

void RaceCar::addEffects(Size size)
{
    // The embers are kept switched off.
    auto& embers = car_.add<Group>().at(-size.width / 3, size.height / 4);
    embers.add<engine::ParticleEmitter>(kEmitter).hidden().setRotation(180);

    const auto addFlame = [&](const engine::ImageSheet& sheet, float scale, float shift) {
        engine::Sprite& flame = addEffect(car_, sheet, scale);
        // The car faces right, so its tail is at negative x.
        flame.at(-size.width / 2 + flame.size().width / 6 + shift, size.height / 2 - 40).setRotation(-90);
        return &flame;
    };
    startFlame_ = addFlame(sheet::kFireStart, 1, -20);
    gearChangeFlame_ = addFlame(sheet::kFireChange, 0.5F, 0);
}

void RaceCar::addWheels(Vec2 front, Vec2 rear)
{
    for (const auto& [picture, diameter, turns] : kLayeredWheel) {
        for (const Vec2 centre : {front, rear}) {
            Image& part = car_.add<Image>(picture, Size{diameter, diameter} * kScale).at(centre);
            // Both wheels share one list, so turnWheels() sets them to the same angle.
            if (turns)
                turningParts_.push_back(&part);
        }
    }
}

void RaceCar::rock()
{
    body_->setRotation(kRockAngle);
    scope_.after(kRockTime, [this] { body_->setRotation(0); });
}

void RaceCar::advance(double distance)
{
    // Summed as a double, with only the drawn position rounded to float, so rounding does not
    // build up over many small steps.
    x_ += distance;
    car_.setX(static_cast<float>(x_));
}

void RaceCar::turnWheels(double degrees)
{
    for (Image* part : turningParts_)
        part->setRotation(static_cast<float>(degrees));
}

void RaceCar::launch(Action tick)
{
    scope_.repeat(kLaunchTicks, kTick, std::move(tick));
}

void RaceCar::driveOff(double power)
{
    // No end is set: the car keeps moving for as long as the scope lets the timer run.
    scope_.every(kTick, [this, power] { advance(creepStep(power) + kDriveOffStep); });
}

void RaceCar::playStartEffects()
{
    play(*smoke_, kSmokeOn);
    play(*startFlame_, kFireStart);
}

void RaceCar::playGearChangeFlame()
{
    play(*gearChangeFlame_, kFireChange);
}

} // namespace game
