/*
 * Builds the catalogue of car models and wheel positions from the stock cars, and ties each entry
 * to its fields in the record file. The defaults derive a model first and its wheels from that
 * model; the mapping then walks the same ids, so a row, its model and its stock car share one
 * number.
 */
#include "data/cardatastable.h"

#include "data/record_fields.h"

#include <limits>

namespace game {
namespace {

/// The one car whose listed `weight`, which nothing reads, is not what it weighs.
constexpr int kMislistedCar = 11;
constexpr int kMislistedWeight = 1840;

CarModel modelOf(const StockCar& stock)
{
    // Width and the three rev figures are not set here, so they keep their member defaults: 400,
    // 0, 250 and 100.
    return {.name = std::string(stock.name),
            .filename = "images/cars/" + std::string(stock.picture) + ".png",
            .height = stock.height,
            .originalhpower = stock.hpower,
            .originalweight = stock.weight,
            .speeds = stock.speeds,
            .price = stock.price};
}

WheelPositions wheelsOf(const StockCar& stock, const CarModel& model, double scale)
{
    // Front and back wheels share one height, as a stock car gives a single y offset. Offsets are
    // added at full size and scaled afterwards: with width 400 and scale 0.8, an x offset of -250
    // gives (400 - 250) * 0.8 = 120.
    const double axleY = (model.height + stock.rimFyPrice) * scale;
    return {.rimFxPrice = stock.rimFxPrice,
            .rimFyPrice = stock.rimFyPrice,
            .rimBxPrice = stock.rimBxPrice,
            .rimByPrice = stock.rimFyPrice,
            .rimFx = (model.width + stock.rimFxPrice) * scale,
            .rimFy = axleY,
            .rimBx = (model.width + stock.rimBxPrice) * scale,
            .rimBy = axleY};
}

void mapModel(const RecordFields& row, CarModel& model, int id)
{
    row["name"].map(model.name);
    row["filename"].map(model.filename);
    row["width"].map(model.width, 1);
    row["height"].map(model.height, 1);
    row["originalhpower"].map(model.originalhpower, 1);
    row["originalweight"].map(model.originalweight, 1);
    row["speeds"].map(model.speeds, 1, 7);
    row["price"].map(model.price);
    row["maxrpm"].map(model.maxrpm);
    row["maxrpmDrop"].map(model.maxrpmDrop);
    row["maxrpmLight"].map(model.maxrpmLight);

    // These columns have no member in the model, so their values come straight from the stock car.
    const StockCar& stock = stockCars()[id];
    row["originaltorque"].reserve(stock.torque);
    row["weight"].reserve(id == kMislistedCar ? kMislistedWeight : stock.weight);
    row["handling"].reserve(stock.handling);
}

void mapWheels(const RecordFields& row, WheelPositions& wheels)
{
    // Offsets may be negative, so the lower limit is passed explicitly as the smallest int.
    constexpr int kAnyOffset = std::numeric_limits<int>::min();
    row["rimFxPrice"].map(wheels.rimFxPrice, kAnyOffset);
    row["rimFyPrice"].map(wheels.rimFyPrice, kAnyOffset);
    row["rimBxPrice"].map(wheels.rimBxPrice, kAnyOffset);
    row["rimByPrice"].map(wheels.rimByPrice, kAnyOffset);
    row["rimFx"].map(wheels.rimFx);
    row["rimFy"].map(wheels.rimFy);
    row["rimBx"].map(wheels.rimBx);
    row["rimBy"].map(wheels.rimBy);
}

} // namespace

CarCatalogue CarCatalogue::defaults()
{
    CarCatalogue catalogue;
    for (int id = 1; id <= kCarCount; ++id) {
        const StockCar& stock = stockCars()[id];
        catalogue.generalinfo[id] = modelOf(stock);
        // The model must already be stored, because the wheels are measured from its width and
        // height.
        catalogue.upgradelook[id] = wheelsOf(stock, catalogue.generalinfo[id], catalogue.scalenumber);
    }
    return catalogue;
}

void CarCatalogue::mapFields(const RecordFields& file)
{
    file["globalinfo"][1]["maxcars"].map(maxcars, 1, kCarCount);
    // The scaled wheel centres are mapped as values of their own; a scale read here does not
    // recompute them.
    file["globalinfo"][1]["scalenumber"].mapPositive(scalenumber);
    for (int id = 1; id <= kCarCount; ++id) {
        mapModel(file["generalinfo"][id], generalinfo[id], id);
        mapWheels(file["upgradelook"][id], upgradelook[id]);
    }
}

} // namespace game
