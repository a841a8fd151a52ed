/*
 * Checks how Preferences keeps yes-or-no answers in a text file with one key=value line for each.
 * The tests write through one object and read through a fresh one on the same storage, which
 * stands for the next run of the game. Faulty storage and damaged texts show which answers
 * survive, what is reported and what is left on the disk.
 */
#include "engine/preferences.h"
#include "support/brittle_storage.h"
#include "support/memory_storage.h"

#include <gtest/gtest.h>

#include <sstream>

namespace engine {
namespace {

constexpr std::string_view kFile = "preferences.txt";
const std::vector<Preferences::Key> kAnswers{{"app", "yes"}, {"app", "no"}};

struct PreferencesTest : testing::Test {
    Preferences load() { return {storage, errors, kAnswers}; }

    MemoryStorage storage;
    std::ostringstream errors;
};

TEST_F(PreferencesTest, KeepAnswersAcrossRunsAndForgetThemWhenDamaged)
{
    load().setFlag("app", "yes", true);
    load().setFlag("app", "no", false);

    const Preferences later = load();
    EXPECT_EQ(later.flag("app", "yes"), true);
    EXPECT_EQ(later.flag("app", "no"), false);
    EXPECT_EQ(later.flag("other", "yes"), std::nullopt);

    // The first line has a byte in its value that is not valid UTF-8 and the second has no key;
    // neither yields an answer or a report.
    storage.files.begin()->second = "app/yes=tr\xff\n=";
    EXPECT_EQ(load().flag("app", "yes"), std::nullopt);
    EXPECT_EQ(errors.str(), "");
}

TEST_F(PreferencesTest, AFailedWriteIsReportedAndTriedAgainAtExitAndRemovesTheAnswerItChanges)
{
    load().setFlag("app", "yes", true);
    {
        Preferences preferences = load();
        storage.failing = true;
        // The disk still says true at this point, so besides keeping the new answer in memory, the
        // failed write must not leave the old one to be read.
        preferences.setFlag("app", "yes", false);
        EXPECT_EQ(preferences.flag("app", "yes"), false);
        EXPECT_NE(errors.str(), "");
        EXPECT_TRUE(preferences.isBehind());
        EXPECT_TRUE(preferences.isOutOfSpace());
        EXPECT_EQ(load().flag("app", "yes"), std::nullopt) << "the answer taken back is gone from the disk";
        // The storage has to work again before the block ends, because the destructor makes the
        // last attempt.
        storage.failing = false;
    }
    EXPECT_EQ(load().flag("app", "yes"), false);
}

TEST_F(PreferencesTest, AFileIsTakenOnlyIfEveryAnswerAtItsLongestLeavesItReadableSoAnswersNeverLoseIt)
{
    // Two answers, then a key of `length` letters: once both answers are a no, the file takes 33 bytes more.
    const auto aFileWith = [](std::size_t length) {
        return "app/yes=true\n" + std::string(length, 'x') + "=true\n";
    };
    // The 33 are 14 for app/yes=false, 13 for app/no=false and 6 for =true, each with its line
    // end.
    const std::size_t fits = Storage::kLargestText - 33;
    storage.files[std::string(kFile)] = aFileWith(fits);
    {
        Preferences preferences = load();
        EXPECT_EQ(preferences.flag("app", "yes"), true);
        preferences.setFlag("app", "no", false);
        preferences.setFlag("app", "yes", false);
        EXPECT_FALSE(preferences.isBehind());
        EXPECT_EQ(storage.files[std::string(kFile)].size(), Storage::kLargestText);
    }
    EXPECT_EQ(load().flag("app", "yes"), false);
    EXPECT_EQ(errors.str(), "");

    // One letter more makes one byte too many once both answers are no, though the file as it
    // stands is 13 bytes below the limit.
    const std::string damaged = aFileWith(fits + 1);
    storage.files[std::string(kFile)] = damaged;
    Preferences preferences = load();
    EXPECT_EQ(preferences.flag("app", "yes"), std::nullopt);
    EXPECT_EQ(errors.str(),
              "preferences.txt is damaged (it leaves no room for the answers that the game gives): "
              "kept it as preferences.txt.damaged and went back to no answers\n");
    EXPECT_TRUE(storage.files["preferences.txt.damaged"] == damaged);
    EXPECT_FALSE(storage.files.contains(std::string(kFile)));

    preferences.setFlag("app", "no", false);
    EXPECT_FALSE(preferences.isBehind());
    EXPECT_TRUE(storage.files[std::string(kFile)] == "app/no=false\n");
}

TEST_F(PreferencesTest, AFileThatCannotBeReadCountsAsNoAnswersAndIsLeftAsItIs)
{
    load().setFlag("app", "yes", true);
    BrittleStorage brittle(storage);
    brittle.readFaults[std::string(kFile)] = {std::make_error_code(std::errc::permission_denied), {}};
    EXPECT_EQ(Preferences(brittle, errors, kAnswers).flag("app", "yes"), std::nullopt);
    EXPECT_EQ(errors.str(), "");
    EXPECT_EQ(storage.files, (std::map<std::string, std::string>{{std::string(kFile), "app/yes=true\n"}}));

    // The 1 lets the fault strike a single read, and the retry then gets the text.
    brittle.readFaults[std::string(kFile)] = {std::make_error_code(std::errc::io_error), 1};
    EXPECT_EQ(Preferences(brittle, errors, kAnswers).flag("app", "yes"), true) << "read at the second try";
}

} // namespace
} // namespace engine
