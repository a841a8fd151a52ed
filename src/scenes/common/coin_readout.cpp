/*
 * Lays out a coin, an amount and a plate behind them, and does it afresh for each new amount. The
 * text is set first, as its measured width decides the size of the group, and the group's bounds
 * then place all three.
 */
#include "scenes/common/coin_readout.h"

namespace game {
namespace {

constexpr Size kCoinSize{28, 28};
constexpr float kPadding = 12;
constexpr float kGap = 8;
constexpr float kWidestAmount = 220;

} // namespace

CoinReadout::CoinReadout(engine::Stage& stage, Coins coins, Vec2 anchor)
    : Chainable(stage),
      plate_(add<Image>(kPanel, Size{})),
      coin_(add<Image>(picture::kCoin, kCoinSize).anchored(engine::kLeftEdge)),
      amount_(add<Text>("", lettering(20, kGold, {kWidestAmount, 0})).anchored(engine::kRightEdge))
{
    setAnchor(anchor);
    show(coins);
}

void CoinReadout::show(Coins coins)
{
    amount_.setText(coins.withUnit());
    // An amount 100 wide gives 28 + 8 + 100 + 24 = 160.
    setSize({kCoinSize.width + kGap + amount_.size().width + 2 * kPadding, kHeight});

    const Rect box = localBounds();
    plate_.at(box.centre()).setSize(box.size());
    coin_.at(box.left + kPadding, box.centre().y);
    amount_.at(box.right - kPadding, box.centre().y);
}

} // namespace game
