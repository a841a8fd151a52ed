/*
 * Checks how a ProfileFile keeps the game service's profile through damaged, oversized, outdated
 * and unwritten files. The storage is held in memory, so a test can put any text in the profile or
 * its spare, or make writes fail, and then see what load() returns, which files are left and what
 * was reported. Storage and error stream are shared by all the ProfileFile objects of one test.
 */
#include "services/local_profile.h"

#include "support/memory_storage.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <climits>
#include <optional>
#include <sstream>
#include <string>

namespace game {
namespace {

using testing::ElementsAre;

struct Profile : testing::Test {
    // Builds a new ProfileFile each time, so the result can come only from the storage and not
    // from what an earlier object remembered.
    LocalProfile load() { return ProfileFile(storage, errors).load(); }

    MemoryStorage storage;
    std::ostringstream errors;
};

TEST_F(Profile, ADamagedFileIsKeptAndItsSpareStandsIn)
{
    ProfileFile(storage, errors).save({.unlocked = {"first"}});
    for (const char* damage : {"", "{\"unlo", "[]", R"({"unlocked":7,"bestScores":{},"snapshots":{}})"}) {
        storage.files["gameservice.profile"] = damage;
        EXPECT_THAT(load().unlocked, ElementsAre("first")) << damage;
        EXPECT_EQ(storage.files["gameservice.profile.damaged"], damage);
        // Removed so that the next round has to set its own damaged file aside.
        storage.files.erase("gameservice.profile.damaged");
    }
    EXPECT_THAT(errors.str(),
                testing::HasSubstr("kept it as gameservice.profile.damaged and went back to its "
                                   "spare copy"));

    // Empties the stream, so that the next check cannot match a message of the loop above.
    errors.str("");
    storage.files["gameservice.profile"] = "[]";
    storage.failing = true;
    EXPECT_THAT(load().unlocked, ElementsAre("first"));
    EXPECT_THAT(errors.str(), testing::HasSubstr("could not keep it"));
    EXPECT_FALSE(storage.files.contains("gameservice.profile.damaged"));
}

TEST_F(Profile, OneTooLargeToSaveOnceItHasGrownGivesWayToItsSpare)
{
    ProfileFile(storage, errors).save({.unlocked = {"first"}});
    // The description alone is 1000 letters short of 4 MiB, so the file is just under that size as
    // it stands and has little room to grow.
    const nlohmann::json huge{
        {"unlocked", {"first"}},
        {"bestScores", nlohmann::json::object()},
        {"snapshots", {{"notes", {{"contents", ""}, {"description", std::string((4 << 20) - 1000, 'x')}}}}}};
    storage.files["gameservice.profile"] = huge.dump();
    ProfileFile file(storage, errors);
    LocalProfile profile = file.load();
    // No snapshot means that the spare was read, as only the large file has one.
    EXPECT_TRUE(profile.snapshots.empty());
    profile.unlocked.insert("second");
    file.save(profile);
    EXPECT_THAT(load().unlocked, ElementsAre("first", "second"));
    EXPECT_THAT(errors.str(), testing::HasSubstr("gameservice.profile is damaged"));
}

TEST_F(Profile, ASpareThatABrokenSaveLeftBehindOrMissingIsBroughtLevel)
{
    ProfileFile(storage, errors).save({.unlocked = {"first"}});
    // The spare as the first save left it, which lacks "second".
    const std::string behind = storage.files["gameservice.profile.spare"];
    ProfileFile(storage, errors).save({.unlocked = {"first", "second"}});
    const std::string profile = storage.files["gameservice.profile"];

    // One round has the old spare and the other has none. In both, the profile is readable and
    // wins, the spare is rewritten to match it, and nothing is reported.
    for (const std::optional<std::string>& spare : {std::optional(behind), std::optional<std::string>()}) {
        if (spare)
            storage.files["gameservice.profile.spare"] = *spare;
        else
            storage.files.erase("gameservice.profile.spare");
        EXPECT_THAT(load().unlocked, ElementsAre("first", "second"));
        EXPECT_EQ(storage.files["gameservice.profile.spare"], profile) << spare.value_or("no spare");
        EXPECT_EQ(storage.files["gameservice.profile"], profile);
    }
    EXPECT_EQ(errors.str(), "");
}

TEST_F(Profile, ABestScoreThatIsNoWholeNumberOfTheGamesIsDamage)
{
    ProfileFile(storage, errors).save({.bestScores = {{"board", 12}}});
    // 2147483648 is one more than an int holds. Negative numbers, fractions and numbers in quotes
    // count as damage too, and the spare's 12 takes their place.
    for (const char* score : {"1e300", "-1e300", "3000000000", "2147483648", "-1", "2.5", "\"12\""}) {
        storage.files["gameservice.profile"] =
            std::string(R"({"unlocked":[],"snapshots":{},"bestScores":{"board":)") + score + "}}";
        EXPECT_EQ(load().bestScores["board"], 12) << score;
        EXPECT_THAT(errors.str(), testing::HasSubstr("went back to its spare copy")) << score;
        errors.str("");
        storage.files.erase("gameservice.profile.damaged");
    }
    // The largest int and zero are the ends of the accepted range, and 7.0 passes because its
    // value is whole.
    for (const auto& [score, read] : {std::pair{"2147483647", INT_MAX}, {"0", 0}, {"7.0", 7}}) {
        storage.files["gameservice.profile"] =
            std::string(R"({"unlocked":[],"snapshots":{},"bestScores":{"board":)") + score + "}}";
        EXPECT_EQ(load().bestScores["board"], read) << score;
    }
    EXPECT_EQ(errors.str(), "");
}

TEST_F(Profile, AFailedWriteIsMadeGood)
{
    {
        // The inner block destroys this object after the storage works again and before load()
        // runs, which is the last chance to write the 12 that save() could not.
        ProfileFile file(storage, errors);
        storage.failing = true;
        file.save({.bestScores = {{"board", 12}}});
        storage.failing = false;
    }
    EXPECT_EQ(load().bestScores["board"], 12);
}

} // namespace
} // namespace game
