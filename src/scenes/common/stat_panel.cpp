/*
 * Draws one row for each stat, with a label, a figure and a bar, and fills them in for a car. The
 * constructor builds the rows with empty figures, and `show` then changes only figures and bar
 * widths, so it can be called again for another car. The stats must arrive in the order in which
 * `show` unpacks the rows.
 */
#include "scenes/common/stat_panel.h"

#include "engine/rounding.h"
#include "engine/stage.h"

#include <string>

namespace game {
namespace {

constexpr float kBarInset = 4;
constexpr float kPadding = 15;
constexpr float kRowHeight = 76;
/// From a row's top to its frame's, and from its text's middle to there.
constexpr float kFrameDrop = 40;
constexpr float kTextRise = 18;
constexpr float kTextSize = 18;

} // namespace

StatPanel::StatPanel(engine::Stage& stage, const Stats& stats) : Chainable(stage)
{
    const Size frame{stage.screen().acw / 3, kWhiteFrame.size.height};
    setAnchor(engine::kTopLeft);
    // The size must be set before the frame is added, since `localBounds` depends on it. Four rows
    // make 4 * 76 + 30 = 334.
    setSize({frame.width + 2 * kPadding, std::tuple_size_v<Stats> * kRowHeight + 2 * kPadding});
    addFrame(*this, kPanel, localBounds());

    for (std::size_t row = 0; row < stats.size(); ++row) {
        // The first frame's top is at 15 + 40 = 55, and the next ones follow 76 apart.
        const float top = kPadding + static_cast<float>(row) * kRowHeight + kFrameDrop;
        rows_.at(row) = addRow(stats.at(row), Rect::from({kPadding, top}, frame));
    }
}

void StatPanel::show(const Car& car)
{
    const auto& [topspeed, hpower, weight, handling] = rows_;
    topspeed.show(car.topspeed, car.topspeed * topspeed.stat.scale);
    hpower.show(car.hpower, car.hpower * hpower.stat.scale);
    // The scale is divided by the weight here, so that a lighter car gets the longer bar: with a
    // scale of 100000, a weight of 1000 gives 100 and 2000 gives 50.
    weight.show(car.weight, weight.stat.scale / car.weight);
    handling.show(car.handling, car.handling * handling.stat.scale);
}

StatPanel::Row StatPanel::addRow(const Stat& stat, Rect frame)
{
    const float textY = frame.top - kTextRise;
    add<Text>(stat.label, lettering(kTextSize)).anchored(engine::kLeftEdge).at(frame.left, textY);
    Text& figure =
        add<Text>("", lettering(kTextSize, kGold)).anchored(engine::kRightEdge).at(frame.right, textY);
    addFrame(*this, kWhiteFrame, frame);
    // Anchored at its left edge, so that a new width moves only the right end.
    Shape& bar = add<Shape>(frame.grownBy(-kBarInset), kSunset)
                     .gradient(engine::Axis::Vertical, kGold, kSunset)
                     .anchored(engine::kLeftEdge)
                     .at(frame.left + kBarInset, frame.centre().y);
    return {stat, &figure, &bar};
}

void StatPanel::Row::show(double value, double barWidth) const
{
    // The catalogue may list a part that takes away far more power than a car has: more than a whole number
    // holds.
    figure->setText(std::to_string(engine::rounded<long long>(value)).append(stat.unit));
    bar->setSize({static_cast<float>(barWidth), bar->size().height});
}

} // namespace game
