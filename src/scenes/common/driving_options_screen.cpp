/*
 * Puts the driving plates on a screen and saves what they report. The plates start from the player
 * record, and each press sends back the full set of options, which replaces the stored one.
 */
#include "scenes/common/driving_options_screen.h"

namespace game {

void DrivingOptionsScreen::addPlates(Rect area, DrivingPlates::Pair pair)
{
    view().add<DrivingPlates>(texts(), area, pair, player().driving,
                              [this](DrivingOptions options) { setDrivingOption(options); });
}

void DrivingOptionsScreen::setDrivingOption(DrivingOptions options)
{
    play(sound::kClick);
    changePlayer([options](PlayerRecord& player) { player.driving = options; });
}

} // namespace game
