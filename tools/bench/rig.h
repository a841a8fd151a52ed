#pragma once

#include "playtest/racer.h"

struct SDL_Renderer;

namespace bench {

/// Where the benchmark's games save.
std::filesystem::path saveFolder();
/// The same, emptied.
std::filesystem::path freshSaveFolder();

/// The real game at 1280x720, as a returning player has it, with the parts of a frame apart so that each
/// can be timed or left out.
class Rig {
public:
    /// Plays one frame.
    using Frame = std::function<void()>;

    explicit Rig(platform::Headless::Sound sound);

    /// A frame's logic and, when the sound is mixed, its sound.
    void step();
    /// Draws the present frame to the last pixel and presents it.
    void show();
    SDL_Renderer* renderer() const { return renderer_; }

    /// Readies the way to a screen: the next frame builds it.
    void ask(std::string_view scene);
    /// Drives the busiest kind of race (gears, gas, nitro and a slide) from the grid to the result panel.
    /// The driver decides between the calls of `frame`, so its own work is never timed.
    void race(const Frame& frame);
    /// Closes any ad and lets a fade end.
    void settle();

    game::Playtest& game() { return game_; }

private:
    game::Playtest game_;
    std::vector<float> samples_;
    SDL_Renderer* renderer_ = nullptr;
};

} // namespace bench
