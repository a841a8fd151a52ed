/*
 * Checks that the codec reads back its own text and one made by another tool, and answers junk
 * with no value instead of an exception.
 */
#include "data/save_codec.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(SaveCodec, GivesBackEveryLengthOfTextUnderAFreshVector)
{
    const SaveCodec codec("phrase");
    // Each round adds three bytes, so the lengths run 0, 3, 6 up to 63 and meet every remainder of
    // 16.
    for (std::string plain; plain.size() < 64; plain += "Ω.") {
        const std::string text = codec.encode(plain);
        EXPECT_EQ(codec.decode(text), plain);
        EXPECT_EQ(text.size(), SaveCodec::encodedSize(plain.size()));
        EXPECT_NE(codec.encode(plain), text);
    }
}

TEST(SaveCodec, ReadsAFileMadeByTheOpensslTool)
{
    const std::string text = "MDEyMzQ1Njc4OWFiY2RlZqzoEL3ZhptqKbMGXJIqy+I=";
    EXPECT_EQ(SaveCodec("phrase").decode(text + "\n"), R"({"coins":100})");
    // Line breaks and spaces within the text do not matter.
    EXPECT_EQ(SaveCodec("phrase").decode(text.substr(0, 20) + "\r\n" + text.substr(20, 12) + "\n " +
                                         text.substr(32)),
              R"({"coins":100})")
        << "broken into lines";
    EXPECT_EQ(SaveCodec("another").decode(text), std::nullopt);
    for (const std::string& junk :
         {std::string(), std::string("===="), std::string("{}"), text.substr(0, 32)})
        EXPECT_EQ(SaveCodec("phrase").decode(junk), std::nullopt) << junk;
}

} // namespace
} // namespace game
