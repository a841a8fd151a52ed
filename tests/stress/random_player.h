#pragma once

#include "playtest/racer.h"

#include <array>
#include <map>
#include <span>

namespace game {

/// The controls that lead towards the menu, the best first.
inline constexpr auto kWaysOut =
    std::to_array<std::string_view>({"No", "close", "gotoraces", "gotonextlevel", "backBtnRaceScreen",
                                     "gotoMenu", "settings", "no", "yes", "english", "greek"});

/// Plays one run of the game with no plan and no manners: several fingers at once, drags, keys and turns of
/// the phone, whatever is on the screen. It favours the controls that it has tried least, keeps to one
/// errand for a while and drives some races properly, so that it also gets to what only a winner sees.
class RandomPlayer {
public:
    /// How often each control has been aimed at, by screen and id.
    using Experience = std::map<std::string, int>;
    using Errand = std::span<const std::string_view>;

    RandomPlayer(Playtest& game, engine::Random& random, Experience& experience)
        : game_(game), random_(random), experience_(experience)
    {}

    /// Plays one frame.
    void step();
    /// Lifts every finger and key.
    void letGo();

private:
    struct Finger {
        engine::Vec2 place;
        engine::Vec2 drift; ///< In each frame.
        int framesLeft = 0; ///< 0 while it is off the screen.
    };

    bool oneIn(int times) { return random_.between(1, times) == 1; }
    float between(float lowest, float highest);

    void considerRacing();
    void act();
    void putDown(engine::Vec2 place);
    void moveFingers();
    void workKey();
    engine::Vec2 anywhere();
    engine::Vec2 someControl();

    Playtest& game_;
    engine::Random& random_;
    Experience& experience_;
    std::array<Finger, 4> fingers_;
    int framesPerAction_ = 10;
    Errand errand_;
    bool raceConsidered_ = false;
    std::optional<Racer> racer_;
};

} // namespace game
