#include "platform/data_folder.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <csignal>

#include <sys/resource.h>

namespace platform {
namespace {

TEST(DataFolder, KeepsTextsAndTellsMissingFromUnreadable)
{
    const TemporaryFolder home;
    const auto path = home.path() / "not/there/yet";
    const std::string text(100'000, 'x');
    EXPECT_FALSE(DataFolder(path).write("a", text));

    DataFolder folder(path);
    EXPECT_FALSE(folder.rename("a", "b"));
    EXPECT_EQ(folder.read("b"), text);
    EXPECT_TRUE(folder.read("a").isMissing());
    std::filesystem::create_directory(path / "a");
    EXPECT_EQ(folder.read("a"), std::string()) << "no plain file";
}

TEST(DataFolder, AWriteThatFailsHalfwayLeavesTheOldTextAndNoLitter)
{
    const TemporaryFolder home;
    DataFolder folder(home.path());
    ASSERT_FALSE(folder.write("a", "old"));

    rlimit usual{};
    ::getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{8, usual.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &tight);
    const std::error_code error = folder.write("a", "more than eight bytes");
    ::setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_EQ(error, std::errc::file_too_large);
    EXPECT_EQ(folder.read("a"), std::string("old"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home.path()), {}), 1);
}

TEST(DataFolder, WritesNoTextLargerThanItReads)
{
    const TemporaryFolder home;
    DataFolder folder(home.path());
    const std::string largest(DataFolder::kLargestText, 'x');
    ASSERT_FALSE(folder.write("a", largest));
    EXPECT_EQ(folder.write("a", largest + "x"), std::errc::file_too_large);
    EXPECT_EQ(folder.read("a"), largest);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home.path()), {}), 1);
}

TEST(DataFolder, RefusesAFolderThatIsInUseOrCannotBeMade)
{
    const TemporaryFolder home;
    DataFolder first(home.path());
    EXPECT_THROW(DataFolder{home.path()}, std::runtime_error);
    ASSERT_FALSE(first.write("file", ""));
    EXPECT_THROW(DataFolder{home.path() / "file/folder"}, std::runtime_error);
}

} // namespace
} // namespace platform
