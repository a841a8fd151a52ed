#include "engine/preferences.h"
#include "support/memory_storage.h"

#include <gtest/gtest.h>

#include <sstream>

namespace engine {
namespace {

TEST(Preferences, KeepAnswersAcrossRunsAndForgetThemWhenDamaged)
{
    MemoryStorage storage;
    std::ostringstream errors;
    Preferences(storage, errors).setFlag("app", "yes", true);
    Preferences(storage, errors).setFlag("app", "no", false);

    const Preferences later(storage, errors);
    EXPECT_EQ(later.flag("app", "yes"), true);
    EXPECT_EQ(later.flag("app", "no"), false);
    EXPECT_EQ(later.flag("other", "yes"), std::nullopt);

    storage.files.begin()->second = "app/yes=tr\xff\n=";
    EXPECT_EQ(Preferences(storage, errors).flag("app", "yes"), std::nullopt);
    EXPECT_EQ(errors.str(), "");
}

TEST(Preferences, AFailedWriteIsReportedAndTriedAgainAtExit)
{
    MemoryStorage storage;
    std::ostringstream errors;
    {
        Preferences preferences(storage, errors);
        storage.failing = true;
        preferences.setFlag("app", "yes", true);
        EXPECT_EQ(preferences.flag("app", "yes"), true);
        EXPECT_NE(errors.str(), "");
        storage.failing = false;
    }
    EXPECT_EQ(Preferences(storage, errors).flag("app", "yes"), true);
}

} // namespace
} // namespace engine
