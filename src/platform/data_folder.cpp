#include "platform/data_folder.h"

#include "engine/cannot_start.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr std::string_view kFolderName = "vortrane-garage";

std::error_code lastError()
{
    return {errno, std::generic_category()};
}

[[noreturn]] void refuse(const std::filesystem::path& path, const std::string& reason)
{
    throw engine::CannotStart("Cannot use the data folder " + path.string() + ": " + reason);
}

int createAndOpen(const std::filesystem::path& path)
{
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error)
        refuse(path, error.message());
    return ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

/// Whether a file could hold a text that the game wrote: a plain file no larger than the storage reads.
bool canHoldText(const struct stat& status)
{
    return S_ISREG(status.st_mode) &&
           static_cast<std::uintmax_t>(status.st_size) <= engine::Storage::kLargestText;
}

std::filesystem::path pathFromEnvironment(const char* variable)
{
    const char* value = std::getenv(variable);
    return value ? value : "";
}

} // namespace

DataFolder::Descriptor::~Descriptor()
{
    if (isOpen())
        ::close(number_);
}

std::filesystem::path DataFolder::defaultPath()
{
    if (const auto dataHome = pathFromEnvironment("XDG_DATA_HOME"); dataHome.is_absolute())
        return dataHome / kFolderName;
    if (const auto home = pathFromEnvironment("HOME"); home.is_absolute())
        return home / ".local/share" / kFolderName;
    throw std::runtime_error("Cannot find a data folder: set HOME or use --data-dir");
}

DataFolder::DataFolder(const std::filesystem::path& path) : path_(path), folder_(createAndOpen(path))
{
    if (!folder_.isOpen() || ::access(path.c_str(), W_OK | X_OK) != 0)
        refuse(path, lastError().message());
    // A file system that has no locks is no reason not to play.
    if (::flock(folder_.number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        refuse(path, "another running game is using it");
}

engine::Found DataFolder::read(std::string_view name) const
{
    // What is under the name is judged before whether it may be opened: a folder or a huge file that the
    // player may not open can still never be a save file, and is no reason to refuse to start.
    struct stat status {};
    if (::fstatat(folder_.number(), std::string(name).c_str(), &status, 0) != 0) {
        if (errno == ENOENT)
            return {};
        // A link that leads round in a circle.
        if (errno == ELOOP)
            return std::string();
        return engine::Found::unreadable(lastError());
    }
    if (!canHoldText(status))
        return std::string();

    // Not blocking, so that a named pipe under the name cannot hang the game.
    const Descriptor file = open(name, O_RDONLY | O_NONBLOCK);
    if (!file.isOpen()) {
        if (errno == ENOENT) // it went since
            return {};
        // A link that leads round in a circle, a socket or a device with nothing behind it: no plain file.
        if (errno == ELOOP || errno == ENXIO || errno == ENODEV)
            return std::string();
        return engine::Found::unreadable(lastError());
    }
    // Judged again, for something else may have taken the name in between.
    if (::fstat(file.number(), &status) != 0)
        return engine::Found::unreadable(lastError());
    if (!canHoldText(status))
        return std::string();

    std::string text;
    std::array<char, 16384> chunk{};
    while (const ssize_t count = ::read(file.number(), chunk.data(), chunk.size())) {
        if (count > 0)
            text.append(chunk.data(), static_cast<std::size_t>(count));
        else if (errno != EINTR)
            return engine::Found::unreadable(lastError());
        if (text.size() > kLargestText) // it grew while being read
            return std::string();
    }
    return text;
}

std::string DataFolder::placeOf(std::string_view name) const
{
    return (path_ / name).string();
}

std::error_code DataFolder::write(std::string_view name, std::string_view text)
{
    if (text.size() > kLargestText)
        return std::make_error_code(std::errc::file_too_large);
    const std::string temporary = temporaryOf(name);
    std::error_code error = writeToDisk(temporary, text);
    if (!error)
        error = rename(temporary, name);
    if (error)
        ::unlinkat(folder_.number(), temporary.c_str(), 0);
    return error;
}

std::error_code DataFolder::rename(std::string_view from, std::string_view to)
{
    const int folder = folder_.number();
    if (::renameat(folder, std::string(from).c_str(), folder, std::string(to).c_str()) != 0)
        return lastError();
    // The new name outlasts a power cut only once the folder is on the disk too.
    return syncFolder();
}

std::error_code DataFolder::remove(std::string_view name)
{
    if (::unlinkat(folder_.number(), std::string(name).c_str(), 0) != 0)
        return errno == ENOENT ? std::error_code() : lastError();
    return syncFolder();
}

std::error_code DataFolder::syncFolder() const
{
    // EINVAL: a file system with no such sync.
    return ::fsync(folder_.number()) == 0 || errno == EINVAL ? std::error_code() : lastError();
}

DataFolder::Descriptor DataFolder::open(std::string_view name, int flags) const
{
    return Descriptor(::openat(folder_.number(), std::string(name).c_str(), flags | O_CLOEXEC, 0666));
}

std::error_code DataFolder::writeToDisk(std::string_view name, std::string_view text) const
{
    // Made anew, so that whatever a kill or a stranger left under the name is not written through.
    ::unlinkat(folder_.number(), std::string(name).c_str(), 0);
    const Descriptor file = open(name, O_WRONLY | O_CREAT | O_EXCL);
    if (!file.isOpen())
        return lastError();
    while (!text.empty()) {
        const ssize_t count = ::write(file.number(), text.data(), text.size());
        if (count >= 0)
            text.remove_prefix(static_cast<std::size_t>(count));
        else if (errno != EINTR)
            return lastError();
    }
    return ::fsync(file.number()) == 0 ? std::error_code() : lastError();
}

} // namespace platform
