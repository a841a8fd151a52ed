/*
 * Follows scenes and overlays through their lives by a log of what happened and in which frame.
 * The loader makes a Reporter for any name, and each Reporter notes its stages through the
 * fixture, so a test asks for a change, steps the fake phone and compares the order. The numbers
 * after @ are frames, at sixty a second.
 */
#include "support/fake_phone.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

/// Reports each stage of its life. The one called "relay" passes straight on.
class Reporter final : public Scene {
public:
    using Report = std::function<void(const std::string&)>;

    Reporter(Engine& engine, std::string_view name, Report report)
        : Scene(engine), engine_(engine), name_(name), report_(std::move(report))
    {}
    ~Reporter() override { report_(name_ + " destroy"); }

    void create() override
    {
        report_(name_ + " create");
        // The shape carries the scene's name, so the list of drawn objects tells which scene is on
        // the screen.
        view().add<Shape>(Size{10, 10}, kWhite).withId(name_);
        scope().after(50ms, [this] { report_(name_ + " timer"); });
    }
    void show(Phase phase) override
    {
        report_(name_ + (phase == Phase::Will ? " will show" : " did show"));
        // Asks for the next change from inside the current one.
        if (name_ == "relay" && phase == Phase::Did)
            engine_.scenes().goTo("b");
    }
    void hide(Phase phase) override { report_(name_ + (phase == Phase::Will ? " will hide" : " did hide")); }

private:
    Engine& engine_;
    std::string name_;
    Report report_;
};

/// Closes itself after 100 ms of its own clock.
class Pause final : public Overlay {
public:
    explicit Pause(Engine& engine) : Overlay(engine, "pause")
    {
        scope().after(100ms, [this] { close(); });
    }
};

class Scenes : public FakePhone {
protected:
    Scenes()
    {
        phone.scenes().setLoader([this](std::string_view name) {
            return std::make_unique<Reporter>(phone, name, [this](const std::string& what) { note(what)(); });
        });
    }
    // A live scene reports its end into the log, so the phone is shut down while the members of
    // the base class still exist.
    ~Scenes() override { phone.shutDown(); }

    void start()
    {
        phone.scenes().goTo("a");
        // Carries out the change without stepping a frame, so that the tests count from frame 1
        // with an empty log.
        phone.scenes().advance();
        heard();
    }
};

TEST_F(Scenes, AFadeRunsItsStepsInOrderAndTheFirstRequestCounts)
{
    start();
    phone.scenes().goTo("b", 100ms);
    phone.scenes().goTo("c");
    step(4);
    // The fade begins in frame 1 and takes six frames to go dark, so frame 4 is halfway: 3 / 6.
    EXPECT_FLOAT_EQ(phone.objects().back().alpha, 0.5F);
    phone.scenes().goTo("d");
    step(3);
    EXPECT_EQ(phone.objects().back().alpha, 1) << "the scenes are swapped in the dark";
    step(60);
    EXPECT_EQ(heard(), (Log{"a will hide@1", "a did hide@7", "a destroy@7", "b create@7", "b will show@7",
                            "b timer@10", "b did show@13"}));
    EXPECT_EQ(phone.objects().size(), 1U);
}

TEST_F(Scenes, OneThatPassesStraightOnIsNeverSeen)
{
    start();
    phone.scenes().goTo("relay");
    step();
    EXPECT_THAT(heard(), testing::IsSupersetOf({"relay did show@1", "relay destroy@1", "b did show@1"}));
    ASSERT_EQ(phone.objects().size(), 1U);
    EXPECT_EQ(phone.objects().front().id, "b");
}

TEST_F(Scenes, AChangeCancelsHeldTouchesAndLetsNoneLand)
{
    listen(addBox({0, 0, 50, 50}), "box", TouchReply::Hold);
    touch(TouchPhase::Began, {10, 10}, 1);
    phone.scenes().goTo("a", 100ms);
    // Each touch runs a frame, which is what brings the change to its end.
    while (phone.scenes().changing())
        touch(TouchPhase::Began, {10, 10}, 2);
    touch(TouchPhase::Ended, {10, 10}, 1);
    touch(TouchPhase::Ended, {10, 10}, 2);
    Log log = heard();
    std::erase_if(log, [](const std::string& line) { return !line.starts_with("box"); });
    EXPECT_EQ(log, (Log{"box began", "box cancelled"}));
}

TEST_F(Scenes, AnOverlayHoldsTheGamesClockSoundAndInput)
{
    listen(addBox({0, 0, 50, 50}), "box", TouchReply::Hold);
    phone.gyroscope().connect(scope, [&](float) { note("turned")(); });
    scope.after(50ms, note("timer"));
    phone.audio().play(phone.audio().loadSound("beep"));
    phone.open<Pause>();
    touch(TouchPhase::Began, {10, 10});
    phone.turn(5);
    tap({10, 10});
    step(3);
    EXPECT_TRUE(sound.lastPaused);
    EXPECT_EQ(phone.audio().playing().at(0).position.count(), 0);
    step(4);
    EXPECT_FALSE(sound.lastPaused);
    // The pause lasts six frames and the timer needs three of the game's own, hence frame 9 rather
    // than 3; the turn and the tap are not heard at all.
    EXPECT_EQ(heard(), (Log{"box began", "box cancelled", "timer@9"}));
}

} // namespace
} // namespace engine
