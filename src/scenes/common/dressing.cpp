/*
 * Adds backgrounds and portraits to a group and works out where panels may go. The functions keep
 * no state; randomness, screen and animation scope come from the caller.
 */
#include "scenes/common/dressing.h"

#include <string>

namespace game {
namespace {

constexpr int kBackgroundCount = 5;
constexpr float kMargin = 16;
constexpr float kWidestPanelArea = 1060;

} // namespace

Image& addRandomBackground(Group& group, engine::Random& random)
{
    const int number = random.between(1, kBackgroundCount);
    // The number runs from 1 to 5, so the pictures must be named without a gap.
    return addBackground(group, "images/backgrounds/newbg" + std::to_string(number) + ".jpeg");
}

Image& addGrowingPortrait(Group& group, Scope& scope, std::string_view portrait, Size size, Vec2 foot)
{
    Image& speaker = group.add<Image>(portrait, size).anchored(engine::kBottomEdge).at(foot);
    speaker.setScale(0.5F);
    scope.transition(speaker, {.time = 4000ms, .scale = 1, .easing = engine::easing::outElastic});
    return speaker;
}

Rect panelArea(const ScreenMetrics& screen)
{
    const Rect widest = Rect::around(screen.centre(), {kWidestPanelArea, screen.ach});
    // On a screen 1400 wide the margins leave 1368, which is cut to 1060; one 1000 wide keeps 968.
    return screen.bounds().grownBy(-kMargin).within(widest);
}

} // namespace game
