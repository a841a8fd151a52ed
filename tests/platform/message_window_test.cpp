/*
 * Checks how a long message is broken into lines of a given width, which is counted in bytes.
 */
#include "platform/message_window.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(MessageWindow, BreaksALongLineAtSpacesThenAtSlashesThenBetweenCharacters)
{
    EXPECT_EQ(brokenIntoLines("Cannot read a: b", 16), "Cannot read a: b");
    EXPECT_EQ(brokenIntoLines("Cannot use the data folder /home/a: another running game is using it", 40),
              "Cannot use the data folder /home/a:\nanother running game is using it");
    // A space is dropped at a break, but a slash stays at the end of its line. "/a/bb/ccc/" takes
    // 10 of the 12 places, and "dddd/" would make it 15.
    EXPECT_EQ(brokenIntoLines("Cannot read /a/bb/ccc/dddd/eeeee.json", 12),
              "Cannot read\n/a/bb/ccc/\ndddd/\neeeee.json");
    EXPECT_EQ(brokenIntoLines("/abcdefghijklm", 5), "/abcd\nefghi\njklm");
    EXPECT_EQ(brokenIntoLines("ααααα", 5), "αα\nαα\nα"); // two bytes each
}

} // namespace
} // namespace platform
