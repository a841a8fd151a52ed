/*
 * Tests what a Scope runs on the frame clock: delays, repeating timers, frame listeners,
 * transitions and signal connections, which end when the scope does. The tests set up work, step
 * whole frames and compare the log, in which a note reads name@frame. Several change the running
 * work from inside a callback, which the scheduler has to survive in mid-frame.
 */
#include "support/fake_phone.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using Time = FakePhone;

TEST_F(Time, DelaysRoundUpToWholeFramesAndTiesKeepTheirOrder)
{
    scope.after(101ms, note("101"));
    scope.after(100ms, note("100"));
    scope.after(90ms, note("90"));
    scope.after(0ms, note("0"));
    step(60);
    // At sixty frames a second 100 ms is 6 frames, 90 ms is 5.4 and rounds up to 6, and 101 ms is
    // 6.06 and rounds up to 7. The 100 comes before the 90 because it was set first.
    EXPECT_EQ(heard(), (Log{"0@1", "100@6", "90@6", "101@7"}));
}

TEST_F(Time, RepeatingTimersNeverDriftAndFireAtMostOnceAFrame)
{
    int tenths = 0;
    int fast = 0;
    scope.every(100ms, [&] { ++tenths; });
    scope.every(1ms, [&] { ++fast; });
    const Task twice = scope.repeat(2, 50ms, note("twice"));
    step(3600);
    EXPECT_EQ(tenths, 600);
    EXPECT_EQ(fast, 3600);
    EXPECT_EQ(heard(), (Log{"twice@3", "twice@6"}));
    EXPECT_FALSE(twice.running());
}

TEST_F(Time, AFrameIsInputTimersTransitionsListeners)
{
    // The four are set up in the reverse of the expected order, so the log shows the frame's own
    // order and not that of the calls.
    scope.eachFrame(note("listener"));
    Shape& box = addBox({0, 0, 10, 10});
    scope.transition(box, {.onComplete = note("transition")});
    scope.after(1ms, note("timer"));
    listen(box, "touch", TouchReply::Consume);
    touch(TouchPhase::Began, {5, 5});
    EXPECT_EQ(heard(), (Log{"touch began", "timer@1", "transition@1", "listener@1"}));
}

TEST_F(Time, ACallbackMayCancelItselfAndOthersAndStartMore)
{
    Task self;
    Task other;
    self = scope.every(1ms, [&] {
        self.cancel();
        other.cancel();
        for (int count = 0; count < 100; ++count) // enough to move the scheduler's list
            scope.after(1s, [] {});
        // Work started in a callback waits for the next frame even with no delay.
        scope.after(0ms, note("started"));
        note("self")();
    });
    other = scope.every(1ms, note("other"));
    step(5);
    EXPECT_EQ(heard(), (Log{"self@1", "started@2"}));
}

TEST_F(Time, EverythingEndsWithItsScopeEvenInMidFrame)
{
    auto owner = std::make_unique<Scope>(phone.scheduler());
    // Destroys the scope while the frame is running, so what was due later in the same frame must
    // stay silent.
    owner->after(1ms, [&] { owner.reset(); });
    owner->after(1ms, note("timer"));
    owner->eachFrame(note("listener"));
    owner->transition(view(), {.onComplete = note("transition")});
    phone.gyroscope().connect(*owner, [&](float) { note("signal")(); });
    const auto guarded = owner->guard(note("guarded"));
    step();
    guarded();
    phone.turn(1);
    step();
    EXPECT_EQ(heard(), Log{});
}

TEST_F(Time, ATransitionStartsFromWhereTheDelayLeftItsObjectAndLandsExactly)
{
    Shape& box = addBox({}).at(0, 7);
    scope.transition(box, {.time = 100ms, .delay = 50ms, .x = 160, .alpha = 0, .onComplete = note("done")});
    step(3);
    EXPECT_EQ(box.x(), 0);
    box.setX(100);
    step(3);
    // The start is taken when the delay ends, at x = 100: three of six frames give 100 + 60 * 3 /
    // 6 = 130.
    EXPECT_EQ(box.position(), (Vec2{130, 7}));
    step(10);
    EXPECT_EQ(box.x(), 160);
    EXPECT_EQ(box.alpha(), 0);
    EXPECT_EQ(heard(), Log{"done@9"});
}

TEST_F(Time, AnElasticTransitionOvershootsAndSettles)
{
    Shape& box = addBox({});
    scope.transition(box, {.time = 1s, .scale = 2, .easing = easing::outElastic});
    step(9);
    EXPECT_GT(box.scale().x, 2.2F);
    step(51);
    EXPECT_EQ(box.scale(), (Vec2{2, 2}));
}

TEST_F(Time, RemovingAGroupEndsTheTransitionsAndHandlesOfWhatIsInIt)
{
    auto& group = view().add<Group>();
    const Owned<Group> inner(group.add<Group>());
    scope.transition(*inner, {.time = 100ms, .x = 5, .onComplete = note("inner")});
    // Ends at frame 3 and takes the inner group with it, three frames before the inner transition
    // would complete.
    scope.transition(group, {.time = 50ms, .onComplete = [&] { group.remove(); }});
    step(10);
    EXPECT_FALSE(inner);
    EXPECT_EQ(heard(), Log{});
}

TEST_F(Time, AStageCanEndWhileOneObjectOwnsItsNeighbour)
{
    struct Keeper : Group {
        using Group::Group;
        Owned<Group> kept;
    };
    Lifetime::Watch neighbour;
    {
        Stage stage(graphics, phone.screen());
        auto& keeper = stage.root().add<Keeper>();
        // The keeper owns a child of the same root, so its end also ends an object that the stage
        // itself is taking down.
        keeper.kept.reset(stage.root().add<Group>());
        neighbour = stage.root().add<Group>().watch();
    }
    EXPECT_TRUE(neighbour.expired());
}

} // namespace
} // namespace engine
