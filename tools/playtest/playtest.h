#pragma once

#include "platform/data_folder.h"
#include "platform/headless.h"
#include "platform/keyboard.h"
#include "startup.h"

#include <functional>
#include <iostream>
#include <memory>

namespace game {

/// The whole real game with no window and no sound card, run a frame at a time and played through the same
/// input as in the window. Coordinates are content units.
class Playtest {
public:
    struct Options {
        std::filesystem::path dataDir;
        std::uint64_t seed = 1;
        engine::Size window{1280, 720};
        platform::Headless::Sound sound = platform::Headless::Sound::Silent;
        std::ostream* errors = &std::cerr; ///< For mishaps with files.
        /// Puts a storage of a test's own between the game and its data folder, to break it.
        std::function<std::unique_ptr<engine::Storage>(engine::Storage& folder)> storage;
    };

    /// Runs start-up. Throws when the game could not start.
    explicit Playtest(const Options& options);

    /// Stops early when the game quits.
    void step(std::int64_t frames = 1);

    // Input, which the next frame delivers.
    void down(int finger, engine::Vec2 point) { engine().touch(finger, engine::TouchPhase::Began, point); }
    void move(int finger, engine::Vec2 point) { engine().touch(finger, engine::TouchPhase::Moved, point); }
    void up(int finger, engine::Vec2 point) { engine().touch(finger, engine::TouchPhase::Ended, point); }
    /// Throws for a name that SDL does not know.
    void key(const std::string& name, bool down);
    void turn(float degrees) { engine().turn(degrees); }

    /// Presses and releases, in two frames.
    void tap(engine::Vec2 point);
    /// Taps the middle of the frontmost control with this id. Throws when none is showing.
    void tap(std::string_view id);

    /// Runs frames until the frontmost control with this id is showing and stands still, with no change of
    /// scene going on beneath it. Gives its centre. Throws if that takes more than `limit` frames.
    engine::Vec2 waitUntilStill(std::string_view id, int limit = 3600);

    /// The frontmost object with this id.
    std::optional<engine::ShownObject> find(std::string_view id);
    std::vector<engine::ShownObject> objects() { return engine().objects(); }
    const std::string& scene() { return engine().scenes().currentName(); }
    /// Empty when there is none.
    std::string overlay() { return engine().overlay() ? engine().overlay()->name() : ""; }
    std::vector<engine::ChannelStatus> audio() { return engine().audio().playing(); }
    const std::vector<std::string>& opened() const { return phone_.opened(); }
    bool quit() const { return phone_.exitRequested(); }

    void shot(const std::string& path) { phone_.draw(engine()).savePng(path); }
    /// Everything heard so far, left and right in turn, when the sound is mixed.
    const std::vector<float>& recording() const { return recording_; }

    engine::Engine& engine() { return game_.engine(); }
    Context& context() { return game_.context(); }
    SharedState& state() { return context().state; }
    SaveStore& saves() { return context().saves; }
    platform::Headless& phone() { return phone_; }

private:
    platform::DataFolder folder_;
    std::unique_ptr<engine::Storage> storage_; ///< Between the game and the folder, when a test asks.
    GameFiles files_;
    platform::Headless phone_;
    Game game_;
    platform::Keyboard keyboard_;
    std::vector<float> recording_;
};

} // namespace game
