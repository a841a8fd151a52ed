#pragma once

#include "data/driving_options.h"
#include "texts/general_texts.h"
#include "ui/theme.h"

#include <functional>
#include <string_view>
#include <vector>

namespace game {

/// The five plates that choose the control method and traction control. The two chosen ones are lit.
class DrivingPlates : public engine::Chainable<DrivingPlates, Group> {
public:
    static constexpr float kWidth = 384;

    /// How the two traction plates stand.
    enum class Pair { SideBySide, Stacked };
    using Listener = std::function<void(DrivingOptions)>;

    /// The methods take the top right corner of `area`, traction control its bottom right corner. `onChoice`
    /// hears of every press, on a chosen plate too.
    DrivingPlates(engine::Stage& stage, const GeneralTexts& texts, Rect area, Pair pair,
                  DrivingOptions options, Listener onChoice);

private:
    template <class Value>
    struct Choice {
        std::string_view id;
        std::string_view label;
        Value value;
    };
    struct Plate {
        Button* button;
        Shape* light;
        float restingAlpha;
        std::function<bool()> chosen;
    };

    void addMethodPlates(const GeneralTexts& texts, Rect area);
    void addTractionPlates(const GeneralTexts& texts, Rect area, Pair pair);
    /// A plate that stores its choice in `option`, a member of `options_`.
    template <class Value>
    void addPlate(const Choice<Value>& choice, Value& option, Rect place, float textSize, float restingAlpha);
    void raceOptionFunction();
    void showChoices();

    DrivingOptions options_;
    Listener onChoice_;
    std::vector<Plate> plates_;
};

} // namespace game
