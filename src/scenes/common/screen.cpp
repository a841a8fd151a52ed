/*
 * Gives screens their music, player record, press lock, scene changes and entrance animations. The
 * record is loaded on construction and replaced after each `changePlayer`, so texts and audio
 * switches follow the latest saved state. The press lock works only through actions wrapped by
 * `unlessLocked`, which `onPress` does for its handlers.
 */
#include "scenes/common/screen.h"

namespace game {
namespace {

constexpr auto kFade = 100ms;
constexpr auto kFlashTime = 500ms;
constexpr int kFlashSteps = 10;
constexpr float kFlashAlpha = 0.5F;
constexpr Size kBackArrowSize{100, 60};

} // namespace

Screen::Screen(Context& context, std::string_view music)
    : Scene(context.engine),
      context_(context),
      music_(music),
      player_(context.saves.loadRecord<PlayerRecord>())
{}

void Screen::show(Phase phase)
{
    if (phase != Phase::Did || music_.empty())
        return;
    playMusic(context_.engine.audio(), music_);
    // Follows `playMusic`, so that the pause applies to the track just started.
    applySwitches();
}

void Screen::hide(Phase phase)
{
    if (phase == Phase::Did)
        context_.engine.audio().stop(kMusicChannel);
}

void Screen::changePlayer(const std::function<void(PlayerRecord&)>& change)
{
    // The whole copy is replaced by the stored result. Audio is not touched, so a change to either
    // switch needs `applySwitches` afterwards.
    player_ = saves().changeRecord<PlayerRecord>(change);
}

void Screen::applySwitches() const
{
    engine::Audio& audio = context_.engine.audio();
    audio.setPaused(kMusicChannel, player_.musiconoff == Switch::Off);
    // Every channel that a click can land on, however many are sounding at once.
    for (int channel = kMusicChannel + 1; channel <= engine::Audio::kChannels; ++channel)
        audio.setVolume(channel, player_.soundsonoff == Switch::On ? 1 : 0);
}

void Screen::goTo(std::string_view scene) const
{
    context_.engine.scenes().goTo(scene, kFade);
}

void Screen::clickAndGoTo(std::string_view scene) const
{
    play(sound::kClick);
    goTo(scene);
}

void Screen::flashAndGoTo(Button& button, std::string_view scene)
{
    play(sound::kNavigation);
    // Set before anything is scheduled, so that a second press on a covered button cannot start
    // another departure.
    locked_ = true;
    const auto flash = [this, &label = button.label()](Color color, engine::Milliseconds period) {
        scope().repeat(kFlashSteps, period,
                       [&label, color] { label.withAlpha(kFlashAlpha).setColor(color); });
    };
    flash(engine::kRed, 100ms);
    flash(engine::kGreen, 200ms);
    // Only a view of the scene's name is kept, so its characters must outlive the half second. The
    // departure comes before the repeats have run their ten steps.
    scope().after(kFlashTime, [this, scene] { goTo(scene); });
}

Action Screen::unlessLocked(Action action) const
{
    return [this, action = std::move(action)] {
        // The lock is looked up when the action runs, not when it is wrapped, so buttons made
        // earlier are covered too.
        if (!locked_)
            action();
    };
}

void Screen::onPress(Button& button, std::function<void(Button&)> handler) const
{
    button.onRelease(unlessLocked([&button, handler = std::move(handler)] { handler(button); }));
}

Button& Screen::addBackArrow(std::string_view id, Action action)
{
    return view()
        .add<Button>("images/arrowback.png", kBackArrowSize, "images/arrowbackf.png")
        .at(screen().left + 60, screen().top + 40)
        .withId(id)
        .onRelease(std::move(action));
}

void Screen::slideIn(engine::Node& node, Edge edge, engine::Milliseconds time)
{
    // Read before the node is moved, since this is where the transition has to end.
    const Vec2 home = node.position();
    const Rect box = node.toStage().apply(node.localBounds());
    if (edge == Edge::Bottom)
        node.setY(home.y + screen().bottom - box.top);
    else
        node.setX(home.x + (edge == Edge::Left ? screen().left - box.right : screen().right - box.left));
    scope().transition(node, {.time = time, .x = home.x, .y = home.y});
}

void Screen::fadeIn(engine::Node& node, engine::Milliseconds time, engine::Milliseconds delay)
{
    scope().transition(node, {.time = time, .delay = delay, .alpha = node.alpha()});
    // Must follow the transition, which reads the present opacity as its target. The other way
    // round, the node would fade to 0.
    node.setAlpha(0);
}

} // namespace game
