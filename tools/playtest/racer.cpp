/*
 * Turns the race state and the objects on show into touches, one decision per frame. Each step
 * queues input through act, then runs the frame that delivers it. The delays count down inside
 * act, so a caller running its own frames calls it once for each.
 */
#include "playtest/racer.h"

#include "data/seconddata.h"

#include <algorithm>
#include <stdexcept>

namespace game {
namespace {

constexpr int kLeftThumb = 1;
constexpr int kRightThumb = 2;
constexpr float kTurn = 10;
constexpr int kLongestRace = 5 * 60 * engine::kFramesPerSecond;

} // namespace

Racer::Style Racer::dawdling()
{
    return {.startDelay = [] { return 60; }, .shiftDelay = [] { return 40; }, .nitroGear = 0};
}

// The stored control method is read once, here. The delays come from style_, as the parameter has
// been moved from by then.
Racer::Racer(Playtest& game, Style style)
    : game_(game),
      state_(game.state()),
      style_(std::move(style)),
      method_(game.saves().loadRecord<PlayerRecord>().driving.carcontrolmethod),
      startIn_(style_.startDelay()),
      nitroIn_(style_.nitroDelay())
{}

bool Racer::shiftLightOn()
{
    const auto shown = game_.objects();
    return std::any_of(shown.begin(), shown.end(),
                       [](const auto& object) { return object.image == "images/redlight_shifter.png"; });
}

void Racer::press(int finger, std::string_view id)
{
    if (const auto control = game_.find(id)) {
        game_.down(finger, control->centre);
        // The left thumb lifts at once, while the right holds the gas until finish.
        if (finger == kLeftThumb)
            game_.up(finger, control->centre);
    }
}

void Racer::workPaddle()
{
    if (state_.hero.gearboxspeed == 0) {
        press(kLeftThumb, "shifterarea");
        return;
    }
    if (!shiftIn_ && shiftLightOn())
        shiftIn_ = style_.shiftDelay();
    // Tests the value before the decrement: a delay of 0 presses in this same frame, 1 in the
    // next.
    if (shiftIn_ && (*shiftIn_)-- <= 0) {
        press(kLeftThumb, "shifterarea");
        shiftIn_.reset();
    }
}

void Racer::act()
{
    if (method_ != ControlMethod::GasOnly)
        workPaddle();
    // Counts only after the start and passes zero once, so the gas is pressed once.
    if (method_ != ControlMethod::GearsOnly && state_.race.racestarted && startIn_-- == 0)
        press(kRightThumb, "gaspedalarea");
    if (state_.race.racestarted && state_.hero.gearboxspeed == style_.nitroGear && nitroIn_-- == 0)
        press(kLeftThumb, "nitrobutton");
    if (style_.catchesSlides && state_.traction.tcslosecontrol)
        game_.turn(kTurn);
}

void Racer::step()
{
    act();
    game_.step();
}

void Racer::driveUntil(const std::function<bool()>& done)
{
    // Testing done first lets finish wait for over without a throw.
    for (int frames = 0; !done(); ++frames) {
        if (over() || frames > kLongestRace)
            throw std::runtime_error("the race did not go as expected");
        step();
    }
}

bool Racer::finish()
{
    driveUntil([this] { return over(); });
    game_.up(kRightThumb, {});
    return state_.outcome.racewon;
}

} // namespace game
