/*
 * Drives the painter's screen by touch and checks which colour the car body shows there, in the
 * garage, in a race and in the stored car list. The fixture opens the screen with a given purse,
 * turns shares of the picker's square into screen points and reads the fill of the first body
 * back. The square has to be on screen before a point is asked for, so the tests enter first and
 * pick afterwards.
 */
#include "support/car_journey.h"

namespace game {
namespace {

using engine::Color;
using engine::Vec2;
using testing::Contains;
using testing::IsSupersetOf;

MATCHER_P(IsColor, color, "")
{
    return std::hypot(arg.r - color.r, arg.g - color.g, arg.b - color.b) < 0.001F;
}

constexpr Color kDarkCyan{0, 0.5F, 0.5F};

class PainterVisit : public CarJourney {
protected:
    void enter(Coins coins)
    {
        setCoins(coins);
        open(scene::kPainter);
        game().step(30);
    }
    /// A point in shares of the picker's square.
    Vec2 onSquare(float x, float y)
    {
        // Equal edges shrink the part to a point, and shares outside 0 to 1 reach past the square,
        // as the bar at 1.15 does.
        return game().find("colorsquare").value().bounds().part({x, y, x, y}).centre();
    }
    Vec2 onBar(float y) { return onSquare(1.15F, y); }
    void pickDarkCyan()
    {
        game().tap(onBar(0.5F));
        // Ends far past the right edge, so the full saturation of the dark cyan relies on the
        // picker holding x at the edge.
        drag(onSquare(0.2F, 0.2F), onSquare(2, 0.5F));
    }
    Color bodyColor() { return bodies(1).at(0).fill.value(); }
};

TEST_F(PainterVisit, APaidPaintJobReachesTheGarageAndTheRace)
{
    enter(100);
    pickDarkCyan();
    EXPECT_THAT(bodyColor(), IsColor(kDarkCyan));
    press("paintthecar");
    EXPECT_THAT(texts(), IsSupersetOf({"Mmmm nice!", "0qvo"}));

    restart();
    open(scene::kGarage);
    EXPECT_THAT(bodyColor(), IsColor(kDarkCyan));
    EXPECT_EQ(coins(), 0);
    state().setup.testcarid = 2; // an opponent with another body
    open(scene::kRace);
    EXPECT_THAT(bodyColor(), IsColor(kDarkCyan));
}

TEST_F(PainterVisit, AnUnpaidColourStaysAtThePainters)
{
    const Color before = stored<CarList>().upgradelook[1].tint();
    // One coin short of the 100 that a paint job costs.
    enter(99);
    pickDarkCyan();
    press("paintthecar");
    EXPECT_THAT(texts(), Contains("Not for\nfree!"));
    EXPECT_EQ(coins(), 99);

    follow("gotoMenu", scene::kGarage);
    EXPECT_THAT(bodyColor(), IsColor(before));
    EXPECT_FALSE(game().find("colorsquare"));
    follow("gotoPaint", scene::kPainter);
    EXPECT_THAT(bodyColor(), IsColor(kDarkCyan));
}

TEST_F(PainterVisit, AnUntouchedPickerPaintsRed)
{
    enter(100);
    press("paintthecar");
    EXPECT_THAT(stored<CarList>().upgradelook[1].tint(), IsColor(engine::kRed));
}

TEST_F(PainterVisit, OnlyAFingerOnTheBarChangesTheHue)
{
    enter(0);
    drag(onBar(0.5F), onBar(1.05F));
    EXPECT_THAT(bodyColor(), IsColor(Color{0, 1, 1})) << "past the end the last hue stays";

    const Vec2 margin = onSquare(-0.06F, 0.5F);
    // A drag that begins in the margin moves the marker to the finger, yet the body keeps the cyan
    // of the first drag.
    drag(margin, onBar(0.25F));
    EXPECT_NEAR(game().find("huemarker").value().centre.y, onBar(0.25F).y, 0.01);
    drag(margin, onSquare(0.5F, 0.5F));
    EXPECT_THAT(bodyColor(), IsColor(Color{0, 1, 1}));
}

} // namespace
} // namespace game
