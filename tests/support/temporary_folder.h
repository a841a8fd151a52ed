/*
 * Ties a uniquely named folder on the disk to the lifetime of one object.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

/// A new, empty folder that goes with this object.
class TemporaryFolder {
public:
    TemporaryFolder()
    {
        std::string pattern = std::filesystem::temp_directory_path() / "vortrane-test-XXXXXX";
        // mkdtemp writes the real name over the six X's in place, so the path is taken from the
        // pattern only afterwards.
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("Cannot make a temporary folder");
        path_ = pattern;
    }
    // A copy would remove the same folder a second time.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    ~TemporaryFolder()
    {
        // With an error code, a failed removal does not throw out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};
