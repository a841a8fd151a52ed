/*
 * Lays out and draws shapes, text, sprites and particles on a simulated phone, then checks the
 * rectangles that come out. Objects are added to the view, step() lets time pass and draw()
 * returns what was painted, in pixels of the surface. The expected numbers rest on the fake's
 * simple font, in which a letter is as wide as the text size, so widths can be worked out by
 * counting letters.
 */
#include "engine/particle_emitter.h"
#include "engine/scroll_view.h"
#include "engine/sprite.h"
#include "engine/text.h"
#include "support/fake_phone.h"

#include <cmath>

namespace engine {
namespace {

using namespace std::chrono_literals;
using Drawing = FakePhone;

TEST(ScreenShape, AddsMarginsOnTwoSidesUpToItsLimits)
{
    // The picture keeps 960 by 640 in view and grows along one side to match the window. For 1280
    // by 720 the width becomes 640 * 16 / 9 = 1137.78, and left is -88.89. A 500 by 900 window
    // would need a height of 1728, which is held at 720.
    for (const auto& [window, visible] : {std::pair<Size, Size>{{1280, 720}, {1137.78F, 640}},
                                          {{800, 600}, {960, 720}},
                                          {{500, 900}, {960, 720}},
                                          {{4000, 500}, {1422.22F, 640}}}) {
        const auto screen = ScreenMetrics::fit({960, 640}, window);
        EXPECT_NEAR(screen.acw, visible.width, 0.01);
        EXPECT_NEAR(screen.ach, visible.height, 0.01);
        EXPECT_NEAR(screen.left, (960 - visible.width) / 2, 0.01);
    }
}

TEST_F(Drawing, AResizedSurfaceScalesThePictureBetweenBars)
{
    addBox(phone.screen().bounds());
    // The height allows a scale of 320 / 640 = 0.5, so the picture is 480 wide and leaves bars of
    // (1000 - 480) / 2 = 260.
    EXPECT_EQ(draw({1000, 320}), (std::vector<Rect>{{260, 0, 740, 320}}));
}

TEST_F(Drawing, WhatCannotBeSeenCostsNothing)
{
    addBox({0, 0, 50, 50}).hidden();
    addBox({0, 0, 50, 50}).withAlpha(0.01F);
    addBox({0, 0, 50, 50}).rounded(8).setScale(0);
    addBox({2000, 0, 2050, 50});
    auto& list = view().add<ScrollView>(Rect{0, 0, 100, 100}, Axis::Vertical, 100.0F, 10.0F);
    // The shape starts at 300, well below the 100 that the list shows, so it is clipped away
    // entirely.
    list.content().add<Shape>(Rect{0, 300, 50, 350}, kWhite);
    EXPECT_EQ(draw().size(), 0U);
    EXPECT_EQ(phone.objects().size(), 3U) << "neither the hidden nor the clipped one is listed";
}

TEST_F(Drawing, TextBreaksWrapsAndShrinks)
{
    struct Case {
        const char* text;
        TextStyle style;
        Size size;
    };
    // Letters are counted, not bytes, and a broken byte counts as one letter. Each further line
    // adds 1.3 times the size: three lines of 10 make 10 + 2 * 13 = 36. A word too long for the
    // wrap width stays whole, and fitting four letters into 50 brings the size from 20 to 12, as
    // 13 would take 52.
    for (const auto& [text, style, size] : {Case{"", {.size = 10}, {0, 10}},
                                            {"ΑΓΩΝΑΣ√", {.size = 10}, {70, 10}},
                                            {"a\xff\xce", {.size = 10}, {30, 10}},
                                            {"ab\n\nc", {.size = 10}, {20, 36}},
                                            {"ab cd ef", {.size = 10, .wrapWidth = 50}, {50, 23}},
                                            {"a unbroken", {.size = 10, .wrapWidth = 50}, {80, 23}},
                                            {"abcd", {.size = 20, .fit = {50, 0}}, {48, 12}}}) {
        const Size laidOut = view().add<Text>(text, style).size();
        EXPECT_NEAR(laidOut.width, size.width, 0.01) << text;
        EXPECT_NEAR(laidOut.height, size.height, 0.01) << text;
    }
}

TEST_F(Drawing, AVeryLongTextTakesOnePassForEachSizeTried)
{
    // A few measurements of each letter for each size tried: a layout that measured a line again for each
    // letter added to it would take thousands.
    constexpr std::size_t kMeasuresPerLetter = 10;
    std::string blanks;
    std::string words;
    for (int word = 0; word < 2'000; ++word) {
        blanks += "a ";
        words += "abcdefghi ";
    }
    blanks.pop_back();
    words.pop_back();
    struct Case {
        const char* name;
        std::string text;
        TextStyle style;
        Size size;
        int sizesTried;
    };
    // Even the smallest size, 6, is too wide for the first text, so all sizes from 16 down to 6
    // are tried, 11 in total. In the last case a word takes 90 and two with their blank 190, so
    // each of the 2,000 words gets its own line.
    for (const auto& [name, text, style, size, sizesTried] :
         {Case{"shrunk to fit", std::string(20'000, 'A'), {.size = 16, .fit = {200, 0}}, {6 * 20'000, 6}, 11},
          Case{"one long line of words", blanks, {.size = 10, .wrapWidth = 1e6}, {10 * 3'999, 10}, 1},
          Case{"many short lines", words, {.size = 10, .wrapWidth = 100}, {90, 10 + 1'999 * 13}, 1}}) {
        SCOPED_TRACE(name);
        // The counter runs on across cases, so it starts afresh for each.
        graphics.advances = 0;
        const Size laidOut = view().add<Text>(text, style).size();
        EXPECT_NEAR(laidOut.width, size.width, 0.01);
        EXPECT_NEAR(laidOut.height, size.height, 0.01);
        EXPECT_LE(graphics.advances, kMeasuresPerLetter * text.size() * sizesTried);
    }
}

TEST_F(Drawing, LinesAlignAndGlyphsLandOnWholePixelsAtTheSurfacesSize)
{
    for (const auto& [align, indent] : {std::pair{Align::Left, 0.0F}, {Align::Centre, 30.0F}}) {
        Text& text = view().add<Text>("abc\nd", TextStyle{.size = 20, .align = align}).at(100.3F, 100.3F);
        const std::vector<Rect> glyphs = draw(kScreen * 1.5F);
        ASSERT_EQ(glyphs.size(), 4U);
        // Centring puts d (60 - 20) / 2 = 20 to the right of a, which is 30 pixels at a scale of
        // 1.5.
        EXPECT_EQ(glyphs[3].left - glyphs[0].left, indent);
        EXPECT_EQ(glyphs[0].size(), (Size{30, 30}));
        EXPECT_EQ(glyphs[0].left, std::round(glyphs[0].left));
        // Without this the next round would draw eight glyphs instead of four.
        text.remove();
    }
}

TEST_F(Drawing, ASpriteLoopsOrStaysOnItsLastFrame)
{
    static constexpr std::array<Rect, 4> kFrames{{{0, 0, 2, 2}, {2, 0, 4, 2}, {4, 0, 6, 2}, {}}};
    auto& sprite = view().add<Sprite>(ImageSheet{"sheet", {8, 8}, kFrames});
    const auto shown = [&](bool loops) {
        sprite.play({.first = 2, .count = 3, .time = 100ms, .loops = loops});
        std::string frames;
        for (; frames.size() < 9; step())
            frames += std::to_string(sprite.frame());
        return frames;
    };
    // Frames count from 1, so three from 2 end at 4. Each reading adds one digit, and two readings
    // fall within the 100 ms of a frame.
    EXPECT_EQ(shown(true), "223344223");
    EXPECT_EQ(shown(false), "223344444");
    EXPECT_TRUE(draw().empty()) << "the last frame is empty";
}

TEST_F(Drawing, AnEmitterFillsUpToItsLimitAndAimsItsParticles)
{
    const EmitterSettings settings{.maxParticles = 20,
                                   .lifespan = 1s,
                                   .angle = {90, 10},
                                   .speed = {100, 0},
                                   .startSize = {8, 0},
                                   .endSize = {8, 0}};
    view().add<ParticleEmitter>(settings).at(300, 300);
    step(31);
    // Twenty particles over a life of one second make one every three frames, so 31 frames bring a
    // first one and ten more.
    EXPECT_EQ(draw().size(), 11U);
    step(600);
    const std::vector<Rect> particles = draw();
    // Stops the test here if the count is wrong, since front() needs a particle to exist.
    ASSERT_EQ(particles.size(), 20U);
    EXPECT_GT(particles.front().centre().y, 390) << "the oldest has flown furthest";
    // At a speed of 100 for at most a second none gets further than 100 down, and 10 degrees to
    // either side shift it by at most 100 * sin(10°) = 17.4, within the 18 allowed.
    for (const Rect particle : particles)
        EXPECT_TRUE((Rect{282, 300, 318, 400}.contains(particle.centre())));
    EXPECT_EQ(draw(), particles) << "drawing changes nothing";
}

} // namespace
} // namespace engine
