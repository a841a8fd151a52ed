/*
 * Ties saves, phone, game and keyboard into one game that moves a frame only when told. Tapping
 * and waiting are built on step() and find(), so both advance the game; an unknown key or a
 * control that is not showing is thrown as an exception.
 */
#include "playtest/playtest.h"

#include <algorithm>
#include <stdexcept>

namespace game {
namespace {

/// Out of the way of the small numbers that scripts give their own fingers.
constexpr int kTappingFinger = 1000;

} // namespace

// Members are initialised in the order the class declares them, so it must keep storage_ ahead of
// files_ and game_ ahead of keyboard_, as each later one is built from the earlier.
Playtest::Playtest(const Options& options)
    : folder_(options.dataDir),
      storage_(options.storage ? options.storage(folder_) : nullptr),
      files_(storage_ ? *storage_ : folder_, *options.errors),
      phone_(options.window, options.sound),
      game_(phone_.host(kContentSize, options.seed), files_),
      keyboard_(game_.engine())
{}

void Playtest::step(std::int64_t frames)
{
    for (; frames > 0 && !quit(); --frames) {
        engine().step();
        phone_.mixFrame(recording_);
    }
}

void Playtest::key(const std::string& name, bool down)
{
    const std::optional<int> code = platform::Keyboard::keyNamed(name);
    if (!code)
        throw std::invalid_argument("unknown key: " + name);
    keyboard_.key(*code, down);
}

void Playtest::tap(engine::Vec2 point)
{
    down(kTappingFinger, point);
    // The press gets a frame of its own before the release.
    step();
    up(kTappingFinger, point);
    step();
}

void Playtest::tap(std::string_view id)
{
    const auto control = find(id);
    if (!control)
        throw std::invalid_argument("no control \"" + std::string(id) + "\" is showing on " + scene());
    tap(control->centre);
}

engine::Vec2 Playtest::waitUntilStill(std::string_view id, int limit)
{
    std::optional<engine::Vec2> before;
    // Still means the same centre on two looks in a row, so a limit of 0 always fails and 1 can
    // succeed. A control that vanishes starts the comparison again.
    for (; limit >= 0; --limit, step()) {
        const auto control = find(id);
        const bool still = control && control->centre == before;
        if (still && (!engine().scenes().changing() || !overlay().empty()))
            return *before;
        before = control ? std::optional(control->centre) : std::nullopt;
    }
    throw std::runtime_error("waited in vain for \"" + std::string(id) + "\" on " + scene() + " " +
                             overlay());
}

std::optional<engine::ShownObject> Playtest::find(std::string_view id)
{
    const auto shown = objects();
    // Searched from the back: of several objects with this id, the last wins.
    const auto found =
        std::find_if(shown.rbegin(), shown.rend(), [id](const auto& object) { return object.id == id; });
    return found == shown.rend() ? std::nullopt : std::optional(*found);
}

} // namespace game
