#pragma once

#include "stress/random_player.h"
#include "stress/setting.h"
#include "support/journey.h"

#include <sstream>

namespace game {

/// A journey on which the game is mistreated, with the checks that it must pass all the same.
class StressJourney : public Journey {
protected:
    StressJourney();

    /// Gets to the menu from wherever the game is, by touches alone, driving to the finish if it is in a
    /// race. Throws at a dead end.
    void goHome();
    /// Keeps the gas down and the gears coming until the running race is over. Throws if it never is.
    void driveToTheFinish();
    void draw() { game().phone().draw(game().engine()); }
    /// A new store finds nothing wrong with the files as they are on the disk now, and the game has
    /// reported no mishap.
    void expectReadableSaves();

    engine::Random random{stressSeed()};
    RandomPlayer::Experience experience;
    std::ostringstream errors;

private:
    void takeWayOut();
};

} // namespace game
