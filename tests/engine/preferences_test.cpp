#include "engine/preferences.h"
#include "support/memory_storage.h"

#include <gtest/gtest.h>

#include <sstream>

namespace engine {
namespace {

constexpr std::string_view kFile = "preferences.txt";

struct PreferencesTest : testing::Test {
    Preferences load() { return {storage, errors}; }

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
        preferences.setFlag("app", "yes", false);
        EXPECT_EQ(preferences.flag("app", "yes"), false);
        EXPECT_NE(errors.str(), "");
        EXPECT_TRUE(preferences.isBehind());
        EXPECT_TRUE(preferences.isOutOfSpace());
        EXPECT_EQ(load().flag("app", "yes"), std::nullopt) << "the answer taken back is gone from the disk";
        storage.failing = false;
    }
    EXPECT_EQ(load().flag("app", "yes"), false);
}

TEST_F(PreferencesTest, AFileWithNoRoomForEveryAnswerIsSetAsideAndTheAnswersStartAfresh)
{
    // As the game writes them, the first leaves the room that answers may take, and the second a byte less.
    const std::size_t fits = Storage::kLargestText - Preferences::kRoomForAnswers;
    const auto aFileOf = [](std::size_t size) {
        const std::string answer = "app/yes=true\n";
        return answer + std::string(size - answer.size() - 6, 'x') + "=true\n";
    };
    storage.files[std::string(kFile)] = aFileOf(fits);
    EXPECT_EQ(load().flag("app", "yes"), true);
    EXPECT_EQ(errors.str(), "");

    const std::string damaged = aFileOf(fits + 1);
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

} // namespace
} // namespace engine
