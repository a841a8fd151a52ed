#include "data/record_fields.h"

#include "engine/utf8.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace game {
namespace {

constexpr double kLargest = std::numeric_limits<double>::max();
constexpr auto kCoinCeiling = static_cast<double>(Coins::kCeiling);
/// More than a figure that a screen prints ever shows.
constexpr double kFigureCeiling = 1'000'000;

bool isWhole(double value)
{
    return std::trunc(value) == value;
}

/// Writes 127 rather than 127.0.
nlohmann::json number(double value)
{
    if (isWhole(value) && std::abs(value) <= kCoinCeiling)
        return static_cast<std::int64_t>(value);
    return value;
}

/// A real number that is written as wide as any: "-2.2250738585072014e-308", seventeen digits, a sign and
/// an exponent of three.
constexpr double kWidestReal = -std::numeric_limits<double>::min();

/// Of two whole numbers, the one that is written with more characters.
double wider(double first, double second)
{
    const auto width = [](double whole) { return std::to_string(static_cast<std::int64_t>(whole)).size(); };
    return width(first) >= width(second) ? first : second;
}

} // namespace

RecordFields::RecordFields(nlohmann::json* place, Direction direction, std::string_view name)
    : place_(place), direction_(direction), name_(name)
{}

RecordFields RecordFields::missing(std::string_view key) const
{
    RecordFields lacked(nullptr, direction_, name_);
    lacked.lacking_ = lacking_.empty() ? std::string(key) : lacking_;
    return lacked;
}

RecordFields RecordFields::skipped() const
{
    return {place_, Direction::Skip, name_};
}

RecordFields RecordFields::operator[](std::string_view key) const
{
    if (skipping())
        return *this;
    if (writing()) {
        // Something else where a field that is never read would go: it is kept.
        if (!place_->is_null() && !place_->is_object())
            return skipped();
        const auto field = place_->emplace(key, nullptr).first;
        return {&*field, direction_, field.key()};
    }
    if (!place_ || !place_->is_object())
        return missing(key);
    const auto field = place_->find(key);
    return field != place_->end() ? RecordFields(&*field, direction_, field.key()) : missing(key);
}

RecordFields RecordFields::operator[](int row) const
{
    if (skipping())
        return *this;
    const auto index = static_cast<std::size_t>(row) - 1;
    if (writing())
        return place_->is_null() || place_->is_array() ? RecordFields(&(*place_)[index], direction_, name_)
                                                       : skipped();
    if (!place_ || !place_->is_array() || index >= place_->size())
        return missing(std::string(name_) + " row " + std::to_string(row));
    return {&(*place_)[index], direction_, name_};
}

void RecordFields::map(int& value, int least, int most) const
{
    double real = value;
    mapWhole(real, least, most);
    value = static_cast<int>(real);
}

void RecordFields::map(double& value) const
{
    mapNumber(value, -kLargest, kLargest, kWidestReal);
}

void RecordFields::mapPositive(double& value) const
{
    mapNumber(value, std::numeric_limits<double>::min(), kLargest, kWidestReal);
}

void RecordFields::mapFigure(double& value, double least) const
{
    mapNumber(value, least, kLargest, kWidestReal);
    if (!writing() && !skipping())
        require(value < kFigureCeiling);
}

void RecordFields::map(bool& flag) const
{
    double real = flag ? 1 : 0;
    mapNumber(real, -kLargest, kLargest, 1); // written back as 0 or 1
    flag = real != 0;
}

void RecordFields::map(Coins& coins) const
{
    // Any whole number is read, but the ceiling is the most that play gives.
    auto real = static_cast<double>(coins.count());
    mapNumber(real, 0, kLargest, kCoinCeiling);
    require(isWhole(real));
    coins = static_cast<std::int64_t>(std::min(real, kCoinCeiling));
}

void RecordFields::mapLabel(std::string& text) const
{
    if (!widening()) {
        map(text);
        return;
    }
    // Play may put in its place any text of the game's, of up to `kLongestText` letters of up to four bytes
    // each: the wider of that and the text that it holds now, as it is written with its escapes.
    constexpr std::size_t kLongestUtf8Letter = 4;
    const std::size_t written = nlohmann::json(text).dump().size() - 2;
    *place_ = std::string(std::max(written, kLongestUtf8Letter * kLongestText), 'x');
}

void RecordFields::map(std::string& text) const
{
    if (writing()) {
        *place_ = text;
    } else if (!skipping()) {
        requirePresent();
        require(place_->is_string());
        place_->get_to(text);
        require(engine::utf8::length(text) <= kLongestText);
    }
}

void RecordFields::reserve(double start) const
{
    if (place_ && place_->is_null())
        *place_ = number(start);
}

void RecordFields::reserve(std::string_view start) const
{
    if (place_ && place_->is_null())
        *place_ = start;
}

void RecordFields::reserveEmptyList() const
{
    if (place_ && place_->is_null())
        *place_ = nlohmann::json::array();
}

RecordFields RecordFields::reserved() const
{
    if (!place_)
        return *this;
    if (!place_->is_null())
        return skipped();
    // Start values that play never changes, so they are as wide as they are.
    return {place_, widening() ? Direction::Write : direction_, name_};
}

void RecordFields::mapNumber(double& value, double least, double most, double widest) const
{
    if (writing()) {
        *place_ = number(widening() ? widest : value);
    } else if (!skipping()) {
        requirePresent();
        require(place_->is_number());
        place_->get_to(value);
        require(least <= value && value <= most);
    }
}

void RecordFields::requirePresent() const
{
    if (!place_)
        throw DamagedRecord("it lacks " + lacking_);
}

void RecordFields::mapWhole(double& value, double least, double most) const
{
    // Only a widening writes the widest, so only a widening works it out.
    mapNumber(value, least, most, widening() ? wider(least, most) : 0);
    require(isWhole(value));
}

void RecordFields::require(bool usable) const
{
    if (!usable)
        throw DamagedRecord("its " + std::string(name_) + " is unusable");
}

} // namespace game
