/*
 * Translates SDL's events into touches, wheel moves, key presses and turns for the engine. `pump`
 * drains the queue and `handle` sorts each event by type; positions pass through `toContent`,
 * which undoes the mapping from content units to window pixels. Closing and minimising are only
 * noted in flags, for the main loop to act on between pumps.
 */
#include "platform/event_pump.h"

#include <SDL.h>

#include <numbers>

namespace platform {
namespace {

using engine::TouchPhase;

constexpr int kMouseFinger = 0;
/// Content units a notch.
constexpr float kWheelStep = 70;

} // namespace

// Opens the first gyroscope that will open; one that fails is passed over for the next. With none,
// no sensor events arrive and the rest works as usual.
EventPump::EventPump(engine::Engine& engine, const Window& window)
    : engine_(engine), window_(window), keyboard_(engine)
{
    SDL_InitSubSystem(SDL_INIT_SENSOR);
    for (int index = 0; index < SDL_NumSensors(); ++index) {
        if (SDL_SensorGetDeviceType(index) == SDL_SENSOR_GYRO && SDL_SensorOpen(index))
            break;
    }
}

EventPump::~EventPump()
{
    SDL_QuitSubSystem(SDL_INIT_SENSOR); // closes the gyroscope
}

void EventPump::pump()
{
    for (SDL_Event event; SDL_PollEvent(&event) != 0;)
        handle(event);
}

engine::Vec2 EventPump::toContent(engine::Vec2 point) const
{
    return engine_.screen().toPixels(window_.size()).undo(point);
}

void EventPump::handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT:
        closed_ = true;
        break;
    case SDL_WINDOWEVENT:
        handleWindow(event);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // N by its place as well, since a Greek layout has no such letter.
        keyboard_.key(event.key.keysym.scancode == SDL_SCANCODE_N ? SDLK_n : event.key.keysym.sym,
                      event.type == SDL_KEYDOWN);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            engine_.touch(kMouseFinger,
                          event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended,
                          toContent(event.button.x, event.button.y));
        }
        break;
    case SDL_MOUSEMOTION:
        // Movement without the left button held is hovering, not a touch, and is dropped.
        if ((event.motion.state & SDL_BUTTON_LMASK) != 0)
            engine_.touch(kMouseFinger, TouchPhase::Moved, toContent(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEWHEEL:
        // SDL counts a notch away from the user as positive y, so a notch towards the user, -1,
        // gives +70, the same sign as a scroll to the right.
        engine_.wheel(toContent(event.wheel.mouseX, event.wheel.mouseY),
                      (event.wheel.preciseX - event.wheel.preciseY) * kWheelStep);
        break;
    case SDL_FINGERDOWN:
        handleFinger(event, TouchPhase::Began);
        break;
    case SDL_FINGERMOTION:
        handleFinger(event, TouchPhase::Moved);
        break;
    case SDL_FINGERUP:
        handleFinger(event, TouchPhase::Ended);
        break;
    case SDL_SENSORUPDATE:
        handleGyroscope(event);
        break;
    default:
        break;
    }
}

void EventPump::handleWindow(const SDL_Event& event)
{
    switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
        minimised_ = true;
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        minimised_ = false;
        break;
    // Once the focus is gone, the release of a held key or button may never arrive, so both are
    // let go here.
    case SDL_WINDOWEVENT_FOCUS_LOST:
        keyboard_.forgetKeys();
        engine_.cancelTouches();
        break;
    default:
        break;
    }
}

void EventPump::handleFinger(const SDL_Event& event, TouchPhase phase)
{
    const SDL_TouchFingerEvent& touch = event.tfinger;
    if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return; // a touch pad moves the mouse
    // Each new contact gets a fresh number, even if SDL uses its own id again.
    if (phase == TouchPhase::Began)
        fingers_[touch.fingerId] = ++lastFinger_;
    const auto finger = fingers_.find(touch.fingerId);
    // A move or release whose start was not seen has no number and is ignored.
    if (finger == fingers_.end())
        return;
    // SDL gives finger positions as fractions of the window: 0.5 across a width of 1280 is 640.
    const engine::Size size = window_.size();
    engine_.touch(finger->second, phase, toContent({touch.x * size.width, touch.y * size.height}));
    if (phase == TouchPhase::Ended)
        fingers_.erase(finger);
}

void EventPump::handleGyroscope(const SDL_Event& event)
{
    const float seconds =
        lastSampleMs_ == 0 ? 0 : static_cast<float>(event.sensor.timestamp - lastSampleMs_) / 1000;
    lastSampleMs_ = event.sensor.timestamp;
    // The sensor gives radians a second, anticlockwise, about the axis through the screen.
    engine_.turn(-event.sensor.data[2] * seconds * 180 / std::numbers::pi_v<float>);
}

} // namespace platform
