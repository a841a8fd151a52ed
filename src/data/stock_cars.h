#pragma once

#include "data/numbered.h"

#include <string_view>

namespace game {

/// A car id runs from 1 to this, and means the same car in every record.
inline constexpr int kCarCount = 38;

/// A car as it leaves the factory: the one source of the catalogue's and the car list's defaults. Screens
/// read those records, not this.
struct StockCar {
    std::string_view name;
    std::string_view picture; ///< Without its folder and extension.
    int height;
    int hpower;
    int torque;
    int speeds;
    int weight;
    int handling;
    int topspeed;
    int price;
    int rimFxPrice;
    int rimFyPrice;
    int rimBxPrice;
    struct {
        double r, g, b;
    } tint;
};

const Numbered<StockCar, kCarCount>& stockCars();

} // namespace game
