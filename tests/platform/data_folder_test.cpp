/*
 * Checks that the data folder keeps texts whole and that reading tells three failures apart: no
 * file, damage, which is an empty text, and a file that cannot be read. The simple tests write and
 * read in a temporary folder. The last one is a table: a Thing is put under the name, a Fault is
 * applied, and the read is done in a forked child, because dropped rights and a filter of system
 * calls cannot be taken back. The child reports through a pipe, and describe puts the result into
 * words to compare.
 */
#include "platform/data_folder.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {
namespace {

#if defined(__x86_64__)
constexpr std::uint32_t kArchitecture = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr std::uint32_t kArchitecture = AUDIT_ARCH_AARCH64;
#else
#error "Name this machine's architecture for the filter of system calls"
#endif

// The number that Linux systems by convention give to the user and group with no rights of their
// own.
constexpr uid_t kNobody = 65534;

/// What can lie under the name that is read, and how to put it there.
struct Thing {
    std::string_view what;
    void (*put)(const std::filesystem::path& at);
};

const Thing kNothing{"nothing", [](const std::filesystem::path&) {}};
const Thing kSmallFile{"a small file", [](const std::filesystem::path& at) {
                           // The stream is a temporary and closes at the end of this statement, so
                           // the text is written before the mode is set.
                           std::ofstream(at) << "text";
                           ::chmod(at.c_str(), 0600);
                       }};
const Thing kLinkToSmallFile{"a link to a small file", [](const std::filesystem::path& at) {
                                 kSmallFile.put(at.parent_path() / "b");
                                 // The target is relative, so it is looked up beside the link and
                                 // not in the working folder.
                                 std::filesystem::create_symlink("b", at);
                             }};
const Thing kLargeFile{"a 5 MiB file", [](const std::filesystem::path& at) {
                           std::ofstream{at};
                           // Only the length is set, to 5,242,880 bytes; no content has to be
                           // written.
                           std::filesystem::resize_file(at, 5 << 20);
                           ::chmod(at.c_str(), 0600);
                       }};
const Thing kFolder{"a folder", [](const std::filesystem::path& at) { ::mkdir(at.c_str(), 0700); }};
// Opening a pipe to read normally waits for a writer, so code that opened it without a check would
// hang here.
const Thing kPipe{"a named pipe", [](const std::filesystem::path& at) { ::mkfifo(at.c_str(), 0600); }};
const Thing kLoop{"a link to itself", [](const std::filesystem::path& at) {
                      std::filesystem::create_symlink(at.filename(), at);
                  }};

/// What goes wrong as the game reads: a player who may not open what is under the name, or one system call
/// that fails with `error`.
struct Fault {
    std::string_view what;
    bool stranger = false;
    // Negative means that no call is made to fail. 0 would not do, as it is the number of a real
    // call on some machines, such as read on x86_64.
    long call = -1;
    int error = 0;
    /// Only a call whose fourth argument, masked with `mask`, is `flags` fails: the stat of the name and
    /// that of the open file are the same call, told apart by their flags.
    std::uint32_t mask = 0;
    std::uint32_t flags = 0;
};

const Fault kNoFault{.what = "no fault"};
const Fault kStranger{.what = "read by a player who may not open it", .stranger = true};

Fault statOfNameFails(int error)
{
    // With flags left at 0, only a stat without AT_EMPTY_PATH fails, which is the one that goes by
    // name.
    return {
        .what = "the stat of the name fails", .call = __NR_newfstatat, .error = error, .mask = AT_EMPTY_PATH};
}

Fault openFails(int error)
{
    return {.what = "the open fails", .call = __NR_openat, .error = error};
}

Fault statOfFileFails(int error)
{
    return {.what = "the stat of the open file fails",
            .call = __NR_newfstatat,
            .error = error,
            .mask = AT_EMPTY_PATH,
            .flags = AT_EMPTY_PATH};
}

Fault readFails(int error)
{
    // Mask and flags are both 0 here, and anything masked with 0 is 0, so the read fails whatever
    // its arguments are.
    return {.what = "the read fails", .call = __NR_read, .error = error};
}

const engine::Found kMissing;
// An empty text stands for damage, and describe relies on that.
const engine::Found kDamage{std::string()};

engine::Found unreadable(std::errc why)
{
    return engine::Found::unreadable(std::make_error_code(why));
}

std::string describe(const engine::Found& found)
{
    // The two states without a text are dealt with first, because the last line dereferences it.
    if (found.isMissing())
        return "no file";
    if (found.isUnreadable())
        return "unreadable, " + found.error().message();
    return found.text()->empty() ? "damage" : "the text \"" + *found.text() + '"';
}

/// Makes `fault.call` fail from now on in this process, and no other call.
void failFromNowOn(const Fault& fault)
{
    // The low half of the argument, on a little-endian machine.
    constexpr auto kFourthArgument =
        static_cast<std::uint32_t>(offsetof(seccomp_data, args) + 3 * sizeof(std::uint64_t));
    // The last two numbers of a jump say how many instructions to skip if equal and if not. The 6
    // and the 4 both lead to the final ALLOW; after the flags, 0 goes on to the ERRNO line and 1
    // steps over it. Adding or removing an instruction means counting them again.
    std::array<sock_filter, 9> program{{
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        // A call numbered for another architecture is let through.
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kArchitecture, 0, 6),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(fault.call), 0, 4),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, kFourthArgument),
        BPF_STMT(BPF_ALU | BPF_AND | BPF_K, fault.mask),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, fault.flags, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | static_cast<std::uint32_t>(fault.error)),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    }};
    const sock_fprog filter{static_cast<unsigned short>(program.size()), program.data()};
    // The first call has to come first: without it the kernel refuses a filter from a process that
    // lacks administrator rights. An abort ends the child by a signal, which inChild reports as a
    // failure.
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
        ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) != 0)
        std::abort();
}

void becomeNobody()
{
    // The groups go before the user, since a process that has given up root may no longer change
    // them. Setting the real, effective and saved numbers leaves none to go back to.
    if (::setgroups(0, nullptr) != 0 || ::setresgid(kNobody, kNobody, kNobody) != 0 ||
        ::setresuid(kNobody, kNobody, kNobody) != 0)
        std::abort();
}

/// Runs `find` in a child process, so that what it does to itself ends with it, and gives back what it
/// found.
engine::Found inChild(const std::function<engine::Found()>& find)
{
    // The child writes to ends[1] and the parent reads from ends[0].
    std::array<int, 2> ends{};
    const pid_t child = ::pipe(ends.data()) == 0 ? ::fork() : -1;
    if (child < 0)
        throw std::runtime_error("cannot start a process");
    if (child == 0) {
        // The error, or -1 for no file, then the text.
        const engine::Found found = find();
        // A text gives "0 text", damage "0 ", a missing file "-1 " and a refused one "13 " on
        // Linux.
        const std::string report =
            std::to_string(found.isMissing() ? -1 : found.error().value()) + ' ' + found.text().value_or("");
        // The child leaves through _exit, which skips the exit handlers and unwritten buffers it
        // inherited from the test program.
        const bool sent =
            ::write(ends[1], report.data(), report.size()) == static_cast<ssize_t>(report.size());
        ::_exit(sent ? 0 : 1);
    }
    ::close(ends[1]);
    std::string report;
    std::array<char, 256> chunk{};
    // The read returns 0 only when no write end is open, which is why the parent has closed its
    // own. Reading comes before waiting, so that a child blocked on a full pipe could still
    // finish.
    for (ssize_t count = 0; (count = ::read(ends[0], chunk.data(), chunk.size())) > 0;)
        report.append(chunk.data(), static_cast<std::size_t>(count));
    ::close(ends[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    const std::size_t space = report.find(' ');
    // A child that aborted, failed to send its whole report or left out the separator has no
    // usable result. The failure is recorded and the table goes on.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || space == std::string::npos) {
        ADD_FAILURE() << "the child ended with status " << status;
        return kMissing;
    }
    const int error = std::stoi(report.substr(0, space));
    // Positive numbers are errno values, which the generic category puts into words.
    if (error != 0)
        return error < 0 ? kMissing : engine::Found::unreadable({error, std::generic_category()});
    return report.substr(space + 1);
}

TEST(DataFolder, KeepsTextsAndTellsMissingFromUnreadable)
{
    const TemporaryFolder home;
    const auto path = home.path() / "not/there/yet";
    const std::string text(100'000, 'x');
    // This folder object is gone at the end of the statement. That matters, because the next one
    // on the same path would be refused while it lived.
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
    // Only the soft limit is lowered; an ordinary process could not raise the hard one again.
    const rlimit tight{8, usual.rlim_max};
    // Passing the limit sends SIGXFSZ, which by default ends the process. When it is ignored, the
    // write fails with an error that can be checked.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &tight);
    const std::error_code error = folder.write("a", "more than eight bytes");
    ::setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_EQ(error, std::errc::file_too_large);
    EXPECT_EQ(folder.read("a"), std::string("old"));
    // One entry means that no half-written file is left, and also that the folder in use shows no
    // other file of its own.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home.path()), {}), 1);
}

TEST(DataFolder, WritesNoTextLargerThanItReads)
{
    const TemporaryFolder home;
    DataFolder folder(home.path());
    const std::string largest(DataFolder::kLargestText, 'x');
    ASSERT_FALSE(folder.write("a", largest));
    // The limit itself is still allowed. One character more is refused before the old text is
    // harmed.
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
    // A plain file is in the way, so no folder can be made below it.
    EXPECT_THROW(DataFolder{home.path() / "file/folder"}, std::runtime_error);
}

TEST(DataFolder, TellsNoFileFromDamageFromAFileThatCannotBeRead)
{
    struct Case {
        Thing under;
        Fault fault;
        engine::Found expected;
    };
    // clang-format off
    const std::vector<Case> cases{
        {kNothing,         kNoFault, kMissing},
        {kLoop,            kNoFault, kDamage},
        {kLinkToSmallFile, kNoFault, std::string("text")},
        // Whatever is no save file is damage, whoever owns it.
        {kFolder,    kStranger, kDamage},
        {kPipe,      kStranger, kDamage},
        {kLargeFile, kStranger, kDamage},
        {kSmallFile, kStranger, unreadable(std::errc::permission_denied)},

        {kSmallFile, statOfNameFails(EIO),    unreadable(std::errc::io_error)},
        {kSmallFile, statOfNameFails(EACCES), unreadable(std::errc::permission_denied)},
        {kSmallFile, statOfNameFails(ENOENT), kMissing},
        {kSmallFile, openFails(EIO),          unreadable(std::errc::io_error)},
        {kSmallFile, openFails(EMFILE),       unreadable(std::errc::too_many_files_open)},
        {kSmallFile, openFails(ENOENT),       kMissing}, // gone since the stat
        // Something else has taken the name since the stat.
        {kSmallFile, openFails(ELOOP),        kDamage},
        {kSmallFile, openFails(ENXIO),        kDamage},
        {kSmallFile, openFails(ENODEV),       kDamage},
        {kSmallFile, statOfFileFails(EIO),    unreadable(std::errc::io_error)},
        {kSmallFile, readFails(EIO),          unreadable(std::errc::io_error)},
    };
    // clang-format on
    for (const Case& row : cases) {
        SCOPED_TRACE(std::string(row.under.what) + ", " + std::string(row.fault.what) +
                     (row.fault.error ? std::string(": ") + std::strerror(row.fault.error) : ""));
        const TemporaryFolder home;
        // Searchable by the stranger.
        ::chmod(home.path().c_str(), 0755);
        // Opened in the parent, so that only the read meets the fault and not the opening of the
        // folder.
        const DataFolder folder(home.path());
        const auto under = home.path() / "a";
        row.under.put(under);
        // Where the test runs as root, which may open anything, the stranger is another user.
        const bool root = ::geteuid() == 0;
        // Without root the process cannot become another user, so it takes away its own access
        // instead.
        if (row.fault.stranger && !root)
            ::chmod(under.c_str(), 0);

        const engine::Found found = inChild([&] {
            if (row.fault.stranger && root)
                becomeNobody();
            if (row.fault.call >= 0)
                failFromNowOn(row.fault);
            return folder.read("a");
        });
        EXPECT_EQ(describe(found), describe(row.expected));
        if (row.fault.stranger && !root)
            ::chmod(under.c_str(), 0700); // so that it can be removed
    }
}

} // namespace
} // namespace platform
