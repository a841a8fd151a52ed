#pragma once

#include "platform/keyboard.h"
#include "platform/window.h"

#include <cstdint>
#include <map>

union SDL_Event;

namespace platform {

/// Turns the window's events into what a phone would report: touches, gyroscope samples and phone keys.
class EventPump {
public:
    EventPump(engine::Engine& engine, const Window& window);
    EventPump(const EventPump&) = delete;
    EventPump& operator=(const EventPump&) = delete;
    ~EventPump();

    /// Hands over every event that is waiting.
    void pump();

    bool closed() const { return closed_; }
    bool minimised() const { return minimised_; }

private:
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_Event& event);
    void handleFinger(const SDL_Event& event, engine::TouchPhase phase);
    void handleGyroscope(const SDL_Event& event);
    engine::Vec2 toContent(engine::Vec2 point) const;
    engine::Vec2 toContent(int x, int y) const
    {
        return toContent({static_cast<float>(x), static_cast<float>(y)});
    }

    engine::Engine& engine_;
    const Window& window_;
    Keyboard keyboard_;
    std::map<std::int64_t, int> fingers_; ///< The touch screen's ids, and the numbers given to them.
    int lastFinger_ = 0;                  ///< The mouse is finger 0.
    std::uint32_t lastSampleMs_ = 0;
    bool closed_ = false;
    bool minimised_ = false;
};

} // namespace platform
