/*
 * Checks the reading of a window size, the building of a mail address and play by keyboard. For
 * the last, the Keys fixture lays three controls on a fake phone, sends key events through
 * Keyboard and compares what the controls heard.
 */
#include "platform/desktop_device.h"
#include "platform/keyboard.h"
#include "platform/window_size.h"
#include "support/fake_phone.h"

namespace platform {
namespace {

TEST(WindowSize, IsTwoUsableNumbersAndNothingElse)
{
    EXPECT_EQ(parseWindowSize("1600x720"), (engine::Size{1600, 720}));
    for (const char* bad : {"", "x", "800", "800x", "0x0", "-800x600", "800x600x2", "800 x 600", "800.5x600",
                            "99999x600", "99999999999999x600"})
        EXPECT_THROW(parseWindowSize(bad), std::runtime_error) << bad;
}

TEST(MailForm, EscapesWhatCouldAddAField)
{
    std::string opened;
    DesktopDevice device([&](const std::string& address) { opened = address; });
    // The ? and = in the address and the & in the subject have to be escaped, or the text after
    // them could pass for a field of its own. Other characters go byte by byte in UTF-8, so Ω
    // becomes %CE%A9.
    device.composeMail({"a@b.example?cc=c", "R&D 100%", "Ω\r\n"});
    EXPECT_EQ(opened, "mailto:a@b.example%3Fcc%3Dc?subject=R%26D%20100%25&body=%CE%A9%0D%0A");
}

class Keys : public FakePhone {
protected:
    Keys()
    {
        addControl("gas", engine::ControlRole::Throttle, 0);
        addControl("paddle", engine::ControlRole::Shift, 100);
        addControl("nitro", engine::ControlRole::Boost, 200);
    }

    void key(const char* name, bool down)
    {
        // A name that is not known gives key 0. The step lets the phone handle this event before
        // the next one is sent.
        keyboard_.key(Keyboard::keyNamed(name).value_or(0), down);
        step();
    }

private:
    void addControl(const char* name, engine::ControlRole role, float left)
    {
        // The boxes are 50 wide and start 100 apart, so a finger on one cannot touch another.
        engine::Shape& control = addBox({left, 0, left + 50, 50});
        control.setRole(role);
        listen(control, name, engine::TouchReply::Hold);
    }

    Keyboard keyboard_{phone};
};

TEST_F(Keys, HoldAFingerOnTheirControls)
{
    for (const auto& [name, control] : {std::pair<const char*, std::string>{"Space", "gas"},
                                        {"Up", "gas"},
                                        {"Return", "paddle"},
                                        {"Left Shift", "paddle"},
                                        {"N", "nitro"}}) {
        key(name, true);
        key(name, true); // the keyboard's own repeat
        key(name, false);
        EXPECT_EQ(heard(), (Log{control + " began", control + " ended"})) << name;
    }
}

TEST_F(Keys, TwoOnOneControlHoldItUntilBothAreUp)
{
    key("Space", true);
    key("Up", true);
    key("Space", false);
    // Reading the log also empties it: the check after the second release sees the end alone.
    EXPECT_EQ(heard(), Log{"gas began"});
    key("Up", false);
    EXPECT_EQ(heard(), Log{"gas ended"});
}

TEST_F(Keys, ArrowsTurnThePhoneOncePerPress)
{
    std::vector<float> turns;
    phone.gyroscope().connect(scope, [&](float degrees) { turns.push_back(degrees); });
    key("Left", true);
    key("Left", true);
    key("Left", false);
    key("Right", true);
    // Four key events make two turns, as neither the repeat nor the release gives one.
    EXPECT_THAT(turns, testing::ElementsAre(testing::Lt(0), testing::Gt(0)));
}

} // namespace
} // namespace platform
