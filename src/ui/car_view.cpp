#include "ui/car_view.h"

#include <array>

namespace game {
namespace {

constexpr float kWheelDiameter = 60;
constexpr float kShadowHeight = 22;

struct WheelLayer {
    std::string_view picture;
    float diameter;
};

constexpr std::array kLayeredWheel{WheelLayer{"images/tiresbrakes/tire1.png", kWheelDiameter},
                                   WheelLayer{"images/tiresbrakes/dbrake1.png", 30},
                                   WheelLayer{"images/rims/rim1.png", 40}};
constexpr std::array kPlainWheel{WheelLayer{"images/wheels/wheel.png", kWheelDiameter}};

} // namespace

void CarView::show(const CarModel& model, const WheelPositions& offsets, Color tint)
{
    const Size size{static_cast<float>(model.width), static_cast<float>(model.height)};
    const Vec2 centre = stand_ - Vec2{0, size.height / 2};
    const auto wheelAt = [&](int x, int y) {
        return centre + Vec2{size.width + static_cast<float>(x), size.height + static_cast<float>(y)};
    };
    const Vec2 front = wheelAt(offsets.rimFxPrice, offsets.rimFyPrice);

    body_.reset(group_.add<Image>(model.filename, size).tinted(tint).at(centre));
    if (!shadow_)
        shadow_.reset(group_.add<Image>("images/shadow_car.png", Size{size.width, kShadowHeight}));
    shadow_->anchored(engine::kBottomEdge).at(centre.x, front.y + kWheelDiameter / 2);
    addWheels(wheelAt(offsets.rimBxPrice, offsets.rimByPrice), front);
}

void CarView::turnWheels(float degrees)
{
    for (const auto& wheel : wheels_->children())
        wheel->setRotation(degrees);
}

void CarView::addWheels(Vec2 rear, Vec2 front)
{
    using Layers = std::span<const WheelLayer>;
    wheels_.reset(group_.add<Group>());
    for (const WheelLayer& layer : kind_ == Wheels::Plain ? Layers(kPlainWheel) : Layers(kLayeredWheel)) {
        for (const Vec2 centre : {rear, front})
            wheels_->add<Image>(layer.picture, Size{layer.diameter, layer.diameter}).at(centre);
    }
}

} // namespace game
