/*
 * Places three birds around the middle of the road and moves them by one step per `flyBirdie`
 * call. They loop a pecking animation until the first call switches them all to flying.
 */
#include "modules/race/birds.h"

#include "engine/stage.h"
#include "modules/race/sprite_sheets.h"

#include <utility>

namespace game {
namespace {

constexpr engine::Sequence kBirdfly{.first = 1, .count = 3, .time = 200ms, .loops = true};
constexpr int kFirstPeckingFrame = 13;
constexpr int kPeckingFrames = 3;
/// Content units a tick.
constexpr float kClimb = 5;

} // namespace

Birds::Birds(Group& view, float roadY)
{
    const Vec2 road{view.stage().screen().cx, roadY};
    const auto add = [&](Vec2 place, engine::Milliseconds peckTime, float facing) {
        auto& bird = view.add<engine::Sprite>(sheet::kBird).at(road + place);
        bird.setScale({facing, 1});
        bird.play({.first = kFirstPeckingFrame, .count = kPeckingFrames, .time = peckTime, .loops = true});
        return &bird;
    };
    birds_ = {add({100, 36}, 500ms, 1), add({150, 56}, 600ms, -1), add({200, 16}, 750ms, 1)};
}

void Birds::flyBirdie(double speed)
{
    const bool takingOff = std::exchange(birdchangeonce_, false);
    for (engine::Sprite* bird : birds_) {
        if (takingOff)
            bird->play(kBirdfly);
        // The sign of the scale turns the step round: at speed 8, a bird with scale 1 moves by -8
        // in x, one with -1 by +8.
        bird->at(bird->position() - Vec2{static_cast<float>(speed) * bird->scale().x, kClimb});
    }
}

} // namespace game
