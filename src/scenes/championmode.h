#pragma once

#include "data/champdata.h"
#include "scenes/common/coin_readout.h"
#include "scenes/common/driving_options_screen.h"

namespace game {

/// The list of championships, where the player pays an entry fee, picks the one to run and chooses how to
/// drive.
class ChampionshipListScreen final : public DrivingOptionsScreen {
public:
    explicit ChampionshipListScreen(Context& context);

    void create() override;

private:
    void addTitleBlock();
    void addList(Rect area);
    void addHandHint(Rect list);

    void showHandHint(Image& hand, Rect list);
    void chooseChampionship(int number, Button& button);
    void payEntry(Championship& championship);

    ChampionshipProgress progress_;
    CoinReadout* coins_ = nullptr;
};

} // namespace game
