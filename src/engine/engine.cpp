/*
 * Ties the stage, scenes, overlays and sound into one frame loop. Platform input is queued as
 * actions, which step runs first, against whichever stage is on top at that moment. The game's
 * sound, timers and scenes then move on, unless an overlay was open when the frame began. Overlays
 * open and close only in settleOverlays, between callbacks, so none is destroyed while its own
 * code runs.
 */
#include "engine/engine.h"

#include <utility>

namespace engine {

// The order in which the planes are added is their depth, so the curtain covers the scene but not
// the front or notice planes.
Engine::Engine(const Host& host)
    : device_(host.device),
      stage_(host.graphics, host.screen),
      scenePlane_(stage_.root().add<Group>()),
      curtain_(stage_.root().add<Shape>(host.screen.bounds(), kBlack).hidden()),
      frontPlane_(stage_.root().add<Group>()),
      noticePlane_(stage_.root().add<Group>()),
      audio_(host.sound),
      random_(host.seed),
      scenes_(curtain_)
{}

Group& Engine::plane(Plane plane) const
{
    switch (plane) {
    case Plane::Scene:
        return scenePlane_;
    case Plane::Front:
        return frontPlane_;
    case Plane::Notice:
        break;
    }
    return noticePlane_;
}

void Engine::shutDown()
{
    opening_.clear();
    overlays_.clear();
    scenes_.clear();
    stage_.sweep();
}

void Engine::queueTouch(std::function<void(TouchRouter&)> input)
{
    // The test is made when the input runs, not when it is queued, so touches during a scene
    // change are dropped unless an overlay is there to take them.
    input_.emplace_back([this, input = std::move(input)] {
        if (overlay() || !scenes_.changing())
            input(activeStage().touches());
    });
}

void Engine::touch(int finger, TouchPhase phase, Vec2 position)
{
    queueTouch([=](TouchRouter& touches) { touches.deliver(finger, phase, position); });
}

void Engine::holdControl(ControlRole role, bool down)
{
    queueTouch([=](TouchRouter& touches) { touches.holdControl(role, down); });
}

void Engine::wheel(Vec2 position, float distance)
{
    queueTouch([=](TouchRouter& touches) { touches.wheel(position, distance); });
}

void Engine::cancelTouches()
{
    queueTouch([](TouchRouter& touches) { touches.cancelAll(); });
}

void Engine::turn(float degrees)
{
    input_.emplace_back([this, degrees] {
        if (!overlay())
            gyroscope_.emit(degrees);
    });
}

bool Engine::systemKey(KeyEvent event)
{
    bool consumed = true;
    // An overlay takes both halves of the Back key but acts on the release; other keys still reach
    // the listener.
    if (overlay() && event.key == SystemKey::Back) {
        if (!event.down)
            overlays_.back()->back();
    } else {
        consumed = keyListener_ && keyListener_(event);
    }
    settleOverlays();
    return consumed;
}

void Engine::settleOverlays()
{
    std::erase_if(overlays_, [](const auto& overlay) { return overlay->closed(); });
    for (auto& overlay : std::exchange(opening_, {})) {
        // The stage about to be covered lets go of its fingers, as their later touches will go to
        // the new overlay.
        activeStage().touches().cancelAll();
        overlays_.push_back(std::move(overlay));
    }
}

void Engine::step()
{
    ++frame_;
    // Read before input: a frame that opens an overlay still finishes for the game, and one that
    // closes the last overlay leaves the game until the next frame.
    const bool gameRuns = overlays_.empty();
    activeStage().scheduler().tick();

    for (const Action& input : std::exchange(input_, {})) {
        input();
        // Settling after each input lets the next one reach the right stage.
        settleOverlays();
    }

    if (gameRuns) {
        audio_.advance();
        stage_.scheduler().run();
        scenes_.advance();
    } else if (overlay()) {
        activeStage().scheduler().run();
        activeStage().sweep();
    }
    settleOverlays();
    stage_.sweep();
    audio_.commit(overlay() != nullptr);
}

void Engine::draw(Size surface) const
{
    stage_.draw(surface);
    for (const auto& overlay : overlays_)
        overlay->stage().draw(surface);
}

std::vector<ShownObject> Engine::objects() const
{
    std::vector<ShownObject> objects;
    stage_.list(objects);
    for (const auto& overlay : overlays_)
        overlay->stage().list(objects);
    return objects;
}

} // namespace engine
