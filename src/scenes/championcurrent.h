#pragma once

#include "data/champdata.h"
#include "scenes/common/screen.h"

namespace game {

/// The races of the chosen championship, each with its opponent's car. Only the race that is due starts.
class LadderScreen final : public Screen {
public:
    explicit LadderScreen(Context& context);

    void create() override;

private:
    void addLadder();
    void startChampionshipRace(int race, Button& button);

    ChampionshipProgress progress_;
};

} // namespace game
