/*
 * Tests how touches find their way to shapes, buttons and scroll lists. A touch is offered from
 * front to back; the handler's reply passes it on, consumes it or holds the finger, and a holder
 * keeps that finger until it lifts or is cancelled. The helpers send touches through the fake
 * phone, one frame each, and read the log that listening shapes and buttons write to.
 */
#include "engine/button.h"
#include "engine/scroll_view.h"
#include "support/fake_phone.h"

namespace engine {
namespace {

using enum TouchPhase;
using enum TouchReply;

class Touches : public FakePhone {
protected:
    // Reads the log and so empties it; anything noted before the tap would count as a hit.
    bool hits(Vec2 point)
    {
        tap(point);
        return !heard().empty();
    }
    /// 100 by 100, around (100, 100).
    static Button& addButton(Group& group, Action action)
    {
        return group.add<Button>(Size{100, 100}, kWhite).at(100, 100).onRelease(std::move(action));
    }
    /// Shows 400 of 2000 units.
    ScrollView& addList(Axis axis)
    {
        return view().add<ScrollView>(Rect{0, 0, 400, 400}, axis, 2000.0F, 10.0F);
    }
    /// How far the list has scrolled, read from where its content stands.
    static float scrolled(const ScrollView& list)
    {
        const Rect box = list.localBounds();
        const Vec2 moved = Vec2{box.left, box.top} - list.content().position();
        // The content moves along one axis and the other difference is zero, so the sum serves
        // both directions.
        return moved.x + moved.y;
    }
};

TEST_F(Touches, GoFrontToBackUntilOneIsConsumed)
{
    listen(addBox({0, 0, 50, 50}), "back", Consume);
    listen(addBox({0, 0, 50, 50}), "middle", Consume);
    listen(addBox({0, 0, 50, 50}), "front", Pass);
    touch(Began, {10, 10});
    EXPECT_EQ(heard(), (Log{"front began", "middle began"}));
}

TEST_F(Touches, EachFingerStaysWithItsHolderUntilItLiftsOrIsCancelled)
{
    listen(addBox({0, 0, 50, 50}), "a", Hold);
    listen(addBox({100, 0, 150, 50}), "b", Hold);
    touch(Began, {10, 10}, 1);
    touch(Began, {110, 10}, 2);
    // The finger is now over b, but a holds it and hears the move.
    touch(Moved, {110, 10}, 1);
    touch(Ended, {500, 500}, 1);
    phone.cancelTouches();
    touch(Ended, {110, 10}, 2);
    EXPECT_EQ(heard(), (Log{"a began", "b began", "a moved", "a ended", "b cancelled"}));
}

TEST_F(Touches, HitThroughTheTransformsOfGroups)
{
    auto& group = view().add<Group>().at(300, 300);
    group.setRotation(90);
    group.setScale(2);
    listen(group.add<Shape>(Size{100, 10}, kWhite).anchored(kLeftEdge), "bar", Consume);
    // The bar is 100 by 10 from its left edge; doubled and turned, it runs from (300, 300) down to
    // y = 500 and spans x from 290 to 310. So 309 and 499 are inside, 311 and 501 are outside.
    EXPECT_TRUE(hits({309, 499}));
    EXPECT_FALSE(hits({311, 499}));
    EXPECT_FALSE(hits({300, 501}));
    EXPECT_FALSE(hits({350, 300}));
    // A scale of zero has no inverse to bring the point back into the group, and the touch must
    // simply miss.
    group.setScale(0);
    EXPECT_FALSE(hits({300, 300}));
}

TEST_F(Touches, MissWhatIsClippedOrHiddenButNotWhatIsFaint)
{
    ScrollView& list = addList(Axis::Vertical);
    Shape& box = list.content().add<Shape>(Rect{0, 350, 50, 450}, kWhite).withAlpha(0.01F);
    listen(box, "box", Consume);
    EXPECT_TRUE(hits({10, 390}));
    EXPECT_FALSE(hits({10, 410}));
    list.hidden();
    EXPECT_FALSE(hits({10, 390}));
}

TEST_F(Touches, AHandlerMayRemoveItselfAndWhatLiesBeneath)
{
    Shape& back = addBox({0, 0, 50, 50});
    listen(back, "back", Consume);
    Shape& front = addBox({0, 0, 50, 50});
    front.onTouch([&](const Touch&) {
        back.remove();
        front.remove();
        // Passing on after removing the shape beneath must not reach it.
        return Pass;
    });
    EXPECT_FALSE(hits({10, 10}));

    Shape& holder = addBox({0, 0, 50, 50});
    listen(holder, "holder", Hold);
    touch(Began, {10, 10});
    holder.remove();
    step();
    touch(Ended, {10, 10});
    EXPECT_EQ(heard(), Log{"holder began"});
}

TEST_F(Touches, AHandlerOrAnActionMayReplaceItself)
{
    Button& button = addButton(view(), {});
    button.onRelease([&button, first = note("first"), second = note("second")] {
        // Replaces the action that is running, and its captured first is still called afterwards,
        // so the old action has to live until it returns.
        button.onRelease(second);
        first();
    });
    Shape& box = addBox({500, 0, 550, 50});
    box.onTouch([&box, once = note("once")](const Touch&) {
        box.onTouch({});
        once();
        return Consume;
    });
    tap({100, 100});
    tap({100, 100});
    tap({510, 10});
    EXPECT_EQ(heard(), (Log{"first@2", "second@4", "once@5"}));
}

TEST_F(Touches, ARolePutsAFingerOnTheControlThatIsShowing)
{
    Shape& hidden = addBox({0, 0, 50, 50}).hidden();
    Shape& pedal = addBox({100, 0, 150, 50});
    Shape& paddle = addBox({200, 0, 250, 50});
    hidden.setRole(ControlRole::Throttle);
    pedal.setRole(ControlRole::Throttle);
    paddle.setRole(ControlRole::Shift);
    listen(pedal, "pedal", Hold);
    listen(paddle, "paddle", Consume);
    for (const bool down : {true, false}) {
        // Nothing here has the Boost role, and holding it has no effect.
        for (const auto role : {ControlRole::Throttle, ControlRole::Shift, ControlRole::Boost})
            phone.holdControl(role, down);
    }
    step();
    EXPECT_EQ(heard(), (Log{"pedal began", "paddle began", "pedal ended", "paddle ended"}));
}

TEST_F(Touches, AButtonActsOnlyWhenItsOwnFingerLiftsOverIt)
{
    Button& button = addButton(view(), note("pressed"));
    touch(Began, {100, 100});
    touch(Ended, {300, 100});
    EXPECT_EQ(heard(), Log{}) << "slid off";
    touch(Began, {300, 100});
    touch(Ended, {100, 100});
    EXPECT_EQ(heard(), Log{}) << "slid on";
    touch(Began, {100, 100});
    button.hidden();
    touch(Ended, {100, 100});
    EXPECT_EQ(heard(), Log{}) << "hidden meanwhile";

    button.setVisible(true);
    touch(Began, {100, 100}, 1);
    // Another finger lifts over the button at frame 9, yet the press comes at frame 11, when the
    // finger that went down first lifts.
    tap({100, 100});
    touch(Moved, {300, 100}, 1);
    touch(Ended, {100, 100}, 1);
    EXPECT_EQ(heard(), Log{"pressed@11"}) << "a second finger, then off and back";
}

TEST_F(Touches, AListTakesADragFromItsButtonOnlyAlongItsAxis)
{
    ScrollView& list = addList(Axis::Horizontal);
    addButton(list.content(), note("pressed"));
    touch(Began, {100, 100});
    // Ten units along the axis and thirty across leave the finger with the button; below, eleven
    // along the axis give it to the list.
    touch(Moved, {90, 130});
    touch(Ended, {90, 130});
    EXPECT_EQ(heard(), Log{"pressed@3"});
    EXPECT_EQ(scrolled(list), 0);

    touch(Began, {100, 100});
    touch(Moved, {89, 100});
    touch(Moved, {70, 100});
    step(60);
    touch(Ended, {70, 100});
    step(60);
    EXPECT_EQ(heard(), Log{});
    EXPECT_EQ(scrolled(list), 30) << "a finger that rested leaves no momentum";
    // The content has moved 30 to the left, so the button's middle is now at 70.
    EXPECT_TRUE(hits({70, 100})) << "the button works again";
}

TEST_F(Touches, AFlickCoastsUntilItRunsDownOrIsCaught)
{
    ScrollView& list = addList(Axis::Vertical);
    const auto flick = [&] {
        list.scrollTo(0);
        touch(Began, {50, 390});
        for (const float y : {360.0F, 330.0F, 300.0F})
            touch(Moved, {50, y});
        touch(Ended, {50, 300});
    };
    flick();
    step(120);
    const float rest = scrolled(list);
    EXPECT_GT(rest, 300);
    step(60);
    EXPECT_EQ(scrolled(list), rest);

    flick();
    // Read before the tap, whose touch has to stop the list before it coasts any further.
    const float caught = scrolled(list);
    tap({50, 50});
    step(60);
    EXPECT_EQ(scrolled(list), caught);
}

TEST_F(Touches, TheWheelScrollsTheListUnderItWithinItsContent)
{
    const ScrollView& list = addList(Axis::Vertical);
    const auto turn = [&](Vec2 point, float distance) {
        phone.wheel(point, distance);
        step();
        return scrolled(list);
    };
    EXPECT_EQ(turn({500, 50}, 70), 0);
    // The list shows 400 of 2000, so 1600 is as far as it goes.
    EXPECT_EQ(turn({50, 50}, 9000), 1600);
    EXPECT_EQ(turn({50, 50}, -9000), 0);
}

} // namespace
} // namespace engine
