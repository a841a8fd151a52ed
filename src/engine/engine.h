#pragma once

#include "engine/audio.h"
#include "engine/device.h"
#include "engine/overlay.h"
#include "engine/random.h"
#include "engine/scene_manager.h"
#include "engine/signal.h"
#include "engine/stage.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// The depths of the game's stage, back to front.
enum class Plane {
    Scene,  ///< The scene's view, which fades with a scene change.
    Front,  ///< In front of the scene, and no part of its fades.
    Notice, ///< Above everything of the game's own.
};

/// What a platform gives the engine to run on.
struct Host {
    Graphics& graphics;
    SoundOutput& sound;
    Device& device;
    ScreenMetrics screen;
    std::uint64_t seed;
};

/// Runs a game one frame at a time: input, timers, transitions, frame listeners, scene change.
class Engine {
public:
    explicit Engine(const Host& host);

    // For the game.

    const ScreenMetrics& screen() const { return stage_.screen(); }
    Graphics& graphics() const { return stage_.graphics(); }
    Device& device() const { return device_; }
    Scheduler& scheduler() { return stage_.scheduler(); }
    Group& plane(Plane plane) const;
    SceneManager& scenes() { return scenes_; }
    Audio& audio() { return audio_; }
    Random& random() { return random_; }
    /// Each sample of the gyroscope: how far the screen turned clockwise since the last, in degrees.
    Signal<float>& gyroscope() { return gyroscope_; }
    /// The listener answers whether it consumed the key.
    void setKeyListener(std::function<bool(KeyEvent)> listener) { keyListener_ = std::move(listener); }

    /// Shows an overlay as soon as the running callback has returned. The arguments are its
    /// constructor's, after the engine.
    template <class Kind, class... Arguments>
    void open(Arguments&&... arguments)
    {
        opening_.push_back(std::make_unique<Kind>(*this, std::forward<Arguments>(arguments)...));
    }

    /// Drops the scene and the overlays, so that they go before whatever they refer to.
    void shutDown();

    // For the platform. Input waits for the start of the next frame.

    void touch(int finger, TouchPhase phase, Vec2 position);
    void holdControl(ControlRole role, bool down);
    void wheel(Vec2 position, float distance);
    void turn(float degrees);
    void cancelTouches();
    /// Acts at once. False leaves the key to the system.
    bool systemKey(KeyEvent event);

    void step();
    /// Holds the sound while the app is in the background. The next `step` lets it go on.
    void suspend() { audio_.commit(true); }
    void draw(Size surface) const;

    /// Frames run so far, those under overlays included.
    std::int64_t frame() const { return frame_; }
    const Overlay* overlay() const { return overlays_.empty() ? nullptr : overlays_.back().get(); }
    /// Back to front, overlays included.
    std::vector<ShownObject> objects() const;

private:
    Stage& activeStage() { return overlays_.empty() ? stage_ : overlays_.back()->stage(); }
    void queueTouch(std::function<void(TouchRouter&)> input);
    void settleOverlays();

    Device& device_;
    Stage stage_;
    // Back to front.
    Group& scenePlane_;
    Shape& curtain_;
    Group& frontPlane_;
    Group& noticePlane_;

    Audio audio_;
    Random random_;
    Signal<float> gyroscope_;
    std::function<bool(KeyEvent)> keyListener_;
    SceneManager scenes_;
    std::vector<std::unique_ptr<Overlay>> overlays_;
    std::vector<std::unique_ptr<Overlay>> opening_;
    std::vector<Action> input_;
    std::int64_t frame_ = 0;
};

} // namespace engine
