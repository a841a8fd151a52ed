/*
 * Stacks four pictures of the gantry in one place and shows one at a time, each step() swapping it
 * for the next.
 */
#include "modules/race/start_lights.h"

#include "engine/stage.h"

#include <string_view>

namespace game {
namespace {

constexpr Size kSize{384, 246};
constexpr float kFromTheEdge = 10;
constexpr auto kLeavingTime = 1500ms;

} // namespace

StartLights::StartLights(Group& view) : scope_(view.stage().scheduler())
{
    const ScreenMetrics& screen = view.stage().screen();
    const Vec2 place{screen.right - kFromTheEdge - kSize.width / 2, screen.top + kSize.height / 2};
    const auto add = [&](std::string_view path) { return &view.add<Image>(path, kSize).at(place).hidden(); };
    pictures_ = {add("images/lightsoff.png"), add("images/lightsred.png"), add("images/lightsyellow.png"),
                 add("images/lightsgreen.png")};
    picture(lamp_).setVisible(true);
}

void StartLights::step()
{
    picture(lamp_).setVisible(false);
    // Relies on pictures_ following the order of Lamp. Green is the last, so a fourth step would
    // make at() throw.
    lamp_ = static_cast<Lamp>(static_cast<int>(lamp_) + 1);
    Image& lit = picture(lamp_);
    lit.setVisible(true);
    // Its own height of 246 takes the middle from 123 below the screen's top to 123 above it.
    if (lamp_ == Lamp::Green)
        scope_.transition(lit, {.time = kLeavingTime, .y = lit.y() - kSize.height, .alpha = 0});
}

} // namespace game
