/*
 * Builds two framed groups of plates, control methods at the top and traction control at the
 * bottom, and keeps the chosen options in `options_`. A press writes its value there, then
 * `raceOptionFunction` relights the plates and tells the listener. Both groups go through
 * `addPlate`, which also records in `plates_` how to tell whether a plate is chosen.
 */
#include "scenes/common/driving_plates.h"

#include "engine/utf8.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace game {
namespace {

constexpr float kPadding = 16;
constexpr float kGap = 12;
constexpr Size kMethodPlate{DrivingPlates::kWidth - 2 * kPadding, 88};
constexpr Size kStackedPlate{kMethodPlate.width, 80};
// Two halves and the gap fill the width of a method plate: 170 + 12 + 170 = 352.
constexpr Size kHalfPlate{(kMethodPlate.width - kGap) / 2, 112};
/// The width of the rim of a plate's picture.
constexpr float kRim = 8;
constexpr float kLabelMargin = 14;
constexpr float kMethodTextSize = 24;
constexpr float kTractionTextSize = 16;
constexpr float kRestingMethodAlpha = 0.7F;
constexpr float kRestingTractionAlpha = 0.5F;

/// The largest text size at which a method's label stays well clear of its plate's rim.
float fittingSize(std::string_view label)
{
    const auto characters = static_cast<float>(engine::utf8::length(label));
    // The label has 352 - 2 * 22 = 308 to itself, and each character is allowed a width equal to
    // the text size. Twenty characters give 15. An empty label gives infinity, which the caller's
    // minimum discards.
    return std::floor((kMethodPlate.width - 2 * (kRim + kLabelMargin)) / characters);
}

} // namespace

DrivingPlates::DrivingPlates(engine::Stage& stage, const GeneralTexts& texts, Rect area, Pair pair,
                             DrivingOptions options, Listener onChoice)
    : Chainable(stage), options_(options), onChoice_(std::move(onChoice))
{
    const Rect inner = Rect{area.right - kWidth, area.top, area.right, area.bottom}.grownBy(-kPadding);
    addMethodPlates(texts, inner);
    addTractionPlates(texts, inner, pair);
    // Comes last, since it lights only plates that are already in `plates_`.
    showChoices();
}

void DrivingPlates::addMethodPlates(const GeneralTexts& texts, Rect area)
{
    const auto choices = std::to_array<Choice<ControlMethod>>({
        {"onlygears", texts.streetracegears, ControlMethod::GearsOnly},
        {"onlygas", texts.streetracegas, ControlMethod::GasOnly},
        {"gearsandgas", texts.streetracegearsgas, ControlMethod::GearsAndGas},
    });
    constexpr float kPitch = kMethodPlate.height + kGap;
    // Three plates at a pitch of 100, less the gap after the last, make 288.
    area.bottom = area.top + static_cast<float>(choices.size()) * kPitch - kGap;
    addFrame(*this, kPanel, area.grownBy(kPadding));

    // All three shrink together, so that none looks the lesser choice.
    float textSize = kMethodTextSize;
    for (const auto& choice : choices)
        textSize = std::min(textSize, fittingSize(choice.label));

    Vec2 corner{area.left, area.top};
    for (const auto& choice : choices) {
        addPlate(choice, options_.carcontrolmethod, Rect::from(corner, kMethodPlate), textSize,
                 kRestingMethodAlpha);
        corner.y += kPitch;
    }
}

void DrivingPlates::addTractionPlates(const GeneralTexts& texts, Rect area, Pair pair)
{
    // The ids and the texts' keys follow the stored flag, which is raised when traction control is off.
    const auto choices = std::to_array<Choice<TractionControl>>({
        {"tcsoff", texts.tcofftext, TractionControl::On},
        {"tcson", texts.tcontext, TractionControl::Off},
    });
    const Size size = pair == Pair::Stacked ? kStackedPlate : kHalfPlate;
    const Vec2 pitch = pair == Pair::Stacked ? Vec2{0, size.height + kGap} : Vec2{size.width + kGap, 0};
    // The pitch has a vertical part only when stacked, so the group's height is 80 + 92 = 172
    // there and 112 side by side. Measuring up from the bottom keeps the lower edge in place for
    // both.
    area.top = area.bottom - size.height - pitch.y;
    addFrame(*this, kPanel, area.grownBy(kPadding));

    Vec2 corner{area.left, area.top};
    for (const auto& choice : choices) {
        addPlate(choice, options_.tcsonoff, Rect::from(corner, size), kTractionTextSize,
                 kRestingTractionAlpha);
        corner = corner + pitch;
    }
}

template <class Value>
void DrivingPlates::addPlate(const Choice<Value>& choice, Value& option, Rect place, float textSize,
                             float restingAlpha)
{
    Button& button = add<Button>(kButtonPlate, place.size()).withId(choice.id).at(place.centre());
    auto& light = button.add<Shape>(place.grownBy(-kRim).size(), kSea);

    TextStyle style = lettering(textSize, engine::kWhite, place.grownBy(-kLabelMargin).size());
    style.wrapWidth = style.fit.width;
    // The handler holds `this` and a reference into `options_`, so this object must stay at one
    // address for as long as its buttons can be pressed.
    button.labelled(choice.label, style).onRelease([this, &option, value = choice.value] {
        option = value;
        raceOptionFunction();
    });
    // The test reads the option each time it is called, so a press on one plate also puts out its
    // neighbour at the next `showChoices`.
    plates_.push_back(
        {&button, &light, restingAlpha, [&option, value = choice.value] { return option == value; }});
}

void DrivingPlates::raceOptionFunction()
{
    // The lights change before the listener runs, so whatever it does, the plates already agree
    // with `options_`.
    showChoices();
    onChoice_(options_);
}

void DrivingPlates::showChoices()
{
    for (const Plate& plate : plates_) {
        const bool chosen = plate.chosen();
        plate.button->setAlpha(chosen ? 1 : plate.restingAlpha);
        plate.light->setVisible(chosen);
    }
}

} // namespace game
