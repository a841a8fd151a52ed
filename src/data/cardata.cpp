#include "data/cardata.h"

#include "data/record_fields.h"

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>

namespace game {
namespace {

/// The file has room for cars to come; the rows past the last car hold a placeholder.
constexpr int kRowsInFile = 100;
constexpr StockCar kPlaceholder{
    .hpower = 225, .torque = 280, .weight = 1330, .handling = 2, .topspeed = 230, .tint = {1, 0, 0}};

Car carOf(const StockCar& stock)
{
    return {.hpower = static_cast<double>(stock.hpower),
            .topspeed = static_cast<double>(stock.topspeed),
            .weight = static_cast<double>(stock.weight),
            .handling = static_cast<double>(stock.handling)};
}

void mapCar(const RecordFields& row, Car& car, int id, const StockCar& stock)
{
    row["izbought"].map(car.izbought);
    row["izused"].map(car.izused);
    // Shown by the dealer and the workshop. A car with no power could not run a race, and the weight's bar is
    // a figure divided by the weight, which a weight below 1 blows up: the stock cars weigh 900 to 2,040.
    constexpr double kSomething = std::numeric_limits<double>::min();
    constexpr double kLightest = 1;
    row["hpower"].mapFigure(car.hpower, kSomething);
    row["topspeed"].mapFigure(car.topspeed);
    row["weight"].mapFigure(car.weight, kLightest);
    row["handling"].mapFigure(car.handling);
    for (const PartKindInfo& info : kPartKinds)
        row["previous" + std::string(info.word)].map(car.previous[info.kind]);

    row["id"].reserve(id);
    row["torque"].reserve(stock.torque);
    for (const std::string_view key : {"champ1", "champ2", "champ3"})
        row[key].reserve(0);
}

void mapLook(const RecordFields& row, CarLook& look)
{
    row["color1"].map(look.color1);
    row["color2"].map(look.color2);
    row["color3"].map(look.color3);
    row["rims"].reserve(1);
}

} // namespace

bool Car::canTake(PartKind kind, double gainpower) const
{
    const double expectedPower = hpower + hpower * gainpower / 100;
    return kind == PartKind::Nitro || expectedPower < kMaxHorsepower;
}

void Car::fit(PartKind kind, double gainpower)
{
    if (kind == PartKind::Nitro)
        return;
    // A file may credit a part with more than the car has, or with less than nothing.
    hpower = std::min(hpower, std::max(1.0, hpower - previous[kind]));
    previous[kind] = hpower * gainpower / 100;
    hpower += previous[kind];
}

engine::Color CarLook::tint() const
{
    const auto channel = [](double share) { return static_cast<float>(std::clamp(share, 0.0, 1.0)); };
    return {channel(color1), channel(color2), channel(color3)};
}

void CarList::choose(int id)
{
    for (Car& car : generalinfo)
        car.izused = false;
    generalinfo[id].izused = true;
    chosencar = id;
}

CarList CarList::defaults()
{
    CarList list;
    for (int id = 1; id <= kCarCount; ++id) {
        const StockCar& stock = stockCars()[id];
        list.generalinfo[id] = carOf(stock);
        list.upgradelook[id] = {stock.tint.r, stock.tint.g, stock.tint.b};
    }
    list.choose(1);
    list.driven().izbought = true;
    return list;
}

void CarList::mapFields(const RecordFields& file)
{
    const RecordFields head = file["globalinfo"][1];
    head["chosencar"].map(chosencar, 1, kCarCount);
    head["boughtcars"].map(boughtcars);
    head["rightcountcar"].reserve(1);

    for (int id = 1; id <= kCarCount; ++id) {
        mapCar(file["generalinfo"][id], generalinfo[id], id, stockCars()[id]);
        mapLook(file["upgradelook"][id], upgradelook[id]);
    }
    for (int id = kCarCount + 1; id <= kRowsInFile; ++id) {
        Car car = carOf(kPlaceholder);
        CarLook look;
        mapCar(file["generalinfo"][id].reserved(), car, id, kPlaceholder);
        mapLook(file["upgradelook"][id].reserved(), look);
    }
}

} // namespace game
