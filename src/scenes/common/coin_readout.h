#pragma once

#include "data/coins.h"
#include "ui/theme.h"

namespace game {

/// The player's coins on a small plate. The plate grows with the number, away from its anchor.
class CoinReadout : public engine::Chainable<CoinReadout, Group> {
public:
    static constexpr float kHeight = 44;

    CoinReadout(engine::Stage& stage, Coins coins, Vec2 anchor);

    void show(Coins coins);

private:
    Image& plate_;
    Image& coin_;
    Text& amount_;
};

} // namespace game
