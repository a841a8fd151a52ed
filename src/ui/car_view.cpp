/*
 * Puts a car together from pictures added to the caller's group. `show` works out one centre from
 * the stand point, makes the body anew, keeps the shadow and has `addWheels` rebuild the wheels
 * last, so that they lie over the body. `turnWheels` reaches into the group that `addWheels` left,
 * so it needs an earlier `show`.
 */
#include "ui/car_view.h"

#include "ui/car_parts.h"

#include <span>

namespace game {
namespace {

constexpr float kShadowHeight = 22;

} // namespace

void CarView::show(const CarModel& model, const WheelPositions& offsets, Color tint)
{
    const Size size = model.size();
    const Vec2 centre = stand_ - Vec2{0, size.height / 2};
    const auto wheelAt = [&](int x, int y) {
        return centre + Vec2{size.width + static_cast<float>(x), size.height + static_cast<float>(y)};
    };
    const Vec2 front = wheelAt(offsets.rimFxPrice, offsets.rimFyPrice);

    body_.reset(group_.add<Image>(model.filename, size).tinted(tint).at(centre));
    // Made once and only moved afterwards, as bodies share one width.
    if (!shadow_)
        shadow_.reset(group_.add<Image>(kCarShadow, Size{size.width, kShadowHeight}));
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
    using Parts = std::span<const WheelPart>;
    wheels_.reset(group_.add<Group>());
    for (const WheelPart& part : kind_ == Wheels::Plain ? Parts(kPlainWheel) : Parts(kLayeredWheel)) {
        for (const Vec2 centre : {rear, front})
            wheels_->add<Image>(part.picture, Size{part.diameter, part.diameter}).at(centre);
    }
}

} // namespace game
