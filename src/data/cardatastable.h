#pragma once

#include "data/coins.h"
#include "data/numbered.h"
#include "data/save_file.h"
#include "data/stock_cars.h"
#include "engine/geometry.h"

#include <string>

namespace game {

/// What never changes about a car.
struct CarModel {
    std::string name;
    std::string filename; ///< The body's picture.
    int width = 400;      ///< Of that picture, at full size.
    int height = 0;
    int originalhpower = 0;
    int originalweight = 0; ///< Kilograms.
    int speeds = 0;         ///< Forward gears.
    Coins price;

    double maxrpm = 0;        ///< Base of the redline's rev value.
    double maxrpmDrop = 250;  ///< How far below the shift window an upshift drops the revs.
    double maxrpmLight = 100; ///< Width of the shift window.

    engine::Size size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
};

/// Where a car's front (F) and back (B) wheels sit.
struct WheelPositions {
    /// Offsets, not prices: at full size a wheel's centre lies at (`width` + x, `height` + y) from the
    /// body's centre.
    int rimFxPrice = 0;
    int rimFyPrice = 0;
    int rimBxPrice = 0;
    int rimByPrice = 0;

    /// The wheels' centres from the body's centre, at the race's scale.
    double rimFx = 0;
    double rimFy = 0;
    double rimBx = 0;
    double rimBy = 0;
};

/// Every car in the game, by car id.
struct CarCatalogue {
    int maxcars = kCarCount;
    double scalenumber = 0.8; ///< The race's scale.
    Numbered<CarModel, kCarCount> generalinfo;
    Numbered<WheelPositions, kCarCount> upgradelook;

    static constexpr SaveFile kFile{"settingsstable1.json", SaveFile::Kind::Reference};
    static CarCatalogue defaults();
    void mapFields(const RecordFields& file);
};

} // namespace game
