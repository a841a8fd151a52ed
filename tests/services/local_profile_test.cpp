#include "services/local_profile.h"

#include "support/memory_storage.h"

#include <gmock/gmock.h>

#include <sstream>

namespace game {
namespace {

using testing::ElementsAre;

struct Profile : testing::Test {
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
    }
    EXPECT_THAT(errors.str(), testing::HasSubstr("spare copy"));
}

TEST_F(Profile, AFailedWriteIsMadeGood)
{
    {
        ProfileFile file(storage, errors);
        storage.failing = true;
        file.save({.bestScores = {{"board", 12}}});
        storage.failing = false;
    }
    EXPECT_EQ(load().bestScores["board"], 12);
}

} // namespace
} // namespace game
