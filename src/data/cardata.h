#pragma once

#include "data/numbered.h"
#include "data/part_kind.h"
#include "data/save_file.h"
#include "data/stock_cars.h"
#include "engine/color.h"

namespace game {

/// The workshop fits no part that would bring a car to this horsepower.
inline constexpr double kMaxHorsepower = 1000;

/// The player's side of a car: whether it is theirs, and what they have made of it.
struct Car {
    bool izbought = false;
    bool izused = false; ///< It is the driven car.
    double hpower = 0;   ///< With its fitted parts.
    double topspeed = 0; ///< Km/h. Like `handling`, only for show.
    double weight = 0;   ///< Kilograms.
    double handling = 0;
    PerPartKind<double> previous; ///< The horsepower that each fitted part added, to take off when it goes.

    double powerToWeight() const { return hpower / weight; }

    /// Whether a part with this gain, in per cent, stays under the limit on top of the present horsepower.
    bool canTake(PartKind kind, double gainpower) const;
    /// Swaps the fitted part of this kind for one with this gain.
    void fit(PartKind kind, double gainpower);
};

/// A car's paint: red, green and blue, each from 0 to 1.
struct CarLook {
    double color1 = 1;
    double color2 = 0;
    double color3 = 0;

    engine::Color tint() const;
};

/// The player's side of every car, owned or not, by car id.
struct CarList {
    int chosencar = 1;     ///< The driven car.
    double boughtcars = 3; ///< Counts purchases; nothing shows it.
    Numbered<Car, kCarCount> generalinfo;
    Numbered<CarLook, kCarCount> upgradelook;

    Car& driven() { return generalinfo[chosencar]; }
    const Car& driven() const { return generalinfo[chosencar]; }
    /// Makes this car the driven one.
    void choose(int id);

    static constexpr SaveFile kFile{"settings1.json", SaveFile::Kind::Progress};
    static CarList defaults();
    void mapFields(const RecordFields& file);
};

} // namespace game
