#pragma once

#include "data/driving_options.h"
#include "playtest/playtest.h"

namespace game {

/// A scripted player at the wheel. It watches the lights as a person would and drives by touches, in
/// whichever control method is stored.
class Racer {
public:
    struct Style {
        /// Frames from the green light to the gas, asked once.
        std::function<int()> startDelay = [] { return 0; };
        /// Frames from the shift light to the paddle, asked at every shift. 0 is too early for the first.
        std::function<int()> shiftDelay = [] { return 1; };
        /// Fires the nitro, if there is one, on reaching this gear.
        int nitroGear = 3;
        /// Frames from that gear to the nitro button, asked once.
        std::function<int()> nitroDelay = [] { return 0; };
        /// Turns the phone when the grip goes.
        bool catchesSlides = true;
    };

    /// A style too slow to beat anyone.
    static Style dawdling();

    /// The race screen must be showing.
    explicit Racer(Playtest& game) : Racer(game, Style{}) {}
    Racer(Playtest& game, Style style);

    bool over() const { return state_.race.racestarted && !state_.race.gameActive; }

    /// Gives the next frame its input, for a caller that runs the frames itself.
    void act();
    /// Plays one frame.
    void step();
    /// Plays until `done`. Throws if the race ends first, or never does.
    void driveUntil(const std::function<bool()>& done);
    /// Plays to the finish, lets go of the gas and tells whether the race was won.
    bool finish();

private:
    bool shiftLightOn();
    void workPaddle();
    void press(int finger, std::string_view id);

    Playtest& game_;
    const SharedState& state_;
    Style style_;
    ControlMethod method_;
    int startIn_;
    int nitroIn_;
    std::optional<int> shiftIn_;
};

} // namespace game
