/*
 * Checks the conversion between a colour and its place in a picker made of a bar for the hue and a
 * square for the shade. The first test goes both ways for each row: hueAt and shadeAt turn the
 * place into the colour, and choiceOf turns the colour back into the place. The second pins down
 * where the bar stops giving hues.
 */
#include "libraries/color_choice.h"

#include <gtest/gtest.h>

#include <limits>

namespace game {
namespace {

using engine::Color;

constexpr float kTolerance = 1e-5F;

void expectColor(Color actual, Color expected)
{
    EXPECT_NEAR(actual.r, expected.r, kTolerance);
    EXPECT_NEAR(actual.g, expected.g, kTolerance);
    EXPECT_NEAR(actual.b, expected.b, kTolerance);
}

TEST(ColorChoice, ColoursAndPlacesGiveEachOther)
{
    struct Case {
        const char* name;
        Color color;
        ColorChoice choice;
    };
    // Across the square the colour goes from pale to full, and down it from bright to dark. Dusty
    // blue has 0.8 as its largest part and 0.2 as its smallest, so y is 1 - 0.8 = 0.2 and x is 1 -
    // 0.2 / 0.8 = 0.75. White, grey and black have no hue, and their rows expect 0 for the bar.
    for (const auto& [name, color, choice] : std::initializer_list<Case>{
             {"red", {1, 0, 0}, {0, {1, 0}}},
             {"white", {1, 1, 1}, {0, {0, 0}}},
             {"grey", {0.4F, 0.4F, 0.4F}, {0, {0, 0.6F}}},
             {"black", {0, 0, 0}, {0, {0, 1}}},
             {"rose", {1, 0, 0.5F}, {1.0F / 12, {1, 0}}},
             {"pale violet", {0.75F, 0.5F, 1}, {3.0F / 12, {0.5F, 0}}},
             {"dusty blue", {0.2F, 0.5F, 0.8F}, {5.0F / 12, {0.75F, 0.2F}}},
             {"cyan", {0, 1, 1}, {6.0F / 12, {1, 0}}},
             {"mint", {0, 1, 0.25F}, {7.5F / 12, {1, 0}}},
             {"lime", {0.25F, 1, 0}, {8.5F / 12, {1, 0}}},
             {"yellow", {1, 1, 0}, {10.0F / 12, {1, 0}}},
             {"brown", {0.5F, 0.25F, 0}, {11.0F / 12, {1, 0.5F}}},
         }) {
        SCOPED_TRACE(name);
        expectColor(shadeAt(choice.square, hueAt(choice.bar).value_or(engine::kClear)), color);

        const ColorChoice found = choiceOf(color);
        EXPECT_NEAR(found.bar, choice.bar, kTolerance);
        EXPECT_NEAR(found.square.x, choice.square.x, kTolerance);
        EXPECT_NEAR(found.square.y, choice.square.y, kTolerance);
    }
}

TEST(ColorChoice, TheVeryBottomOfTheBarHasNoHueAndNeitherHasAllBelow)
{
    EXPECT_TRUE(hueAt(0.999F));
    for (const float below : {1.0F, 1e30F, std::numeric_limits<float>::infinity()})
        EXPECT_FALSE(hueAt(below)) << below;
}

} // namespace
} // namespace game
