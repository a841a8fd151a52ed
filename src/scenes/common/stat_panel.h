#pragma once

#include "data/cardata.h"
#include "ui/theme.h"

#include <array>
#include <string_view>

namespace game {

/// A car's top speed, horsepower, weight and handling, each as a figure and a bar. It is placed by its top
/// left corner.
class StatPanel : public engine::Chainable<StatPanel, Group> {
public:
    struct Stat {
        std::string_view label;
        std::string_view unit;
        double scale; ///< The bar is this times the figure; the weight's is this divided by it.
    };
    /// In the order above.
    using Stats = std::array<Stat, 4>;

    StatPanel(engine::Stage& stage, const Stats& stats);

    void show(const Car& car);

private:
    struct Row {
        Stat stat;
        Text* figure;
        Shape* bar;

        void show(double value, double barWidth) const;
    };

    Row addRow(const Stat& stat, Rect frame);

    std::array<Row, std::tuple_size_v<Stats>> rows_{};
};

} // namespace game
