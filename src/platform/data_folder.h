#pragma once

#include "engine/storage.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The app's storage on a desktop: a folder of plain files that one running game has to itself.
class DataFolder : public engine::Storage {
public:
    /// The game's folder under the user's XDG data home. Throws `std::runtime_error` when there is none.
    static std::filesystem::path defaultPath();

    /// Creates the folder if need be. Throws `engine::CannotStart` when it cannot be made or written to, or
    /// another game is using it.
    explicit DataFolder(const std::filesystem::path& path);

    engine::Found read(std::string_view name) const override;
    std::string placeOf(std::string_view name) const override;
    std::error_code write(std::string_view name, std::string_view text) override;
    std::error_code rename(std::string_view from, std::string_view to) override;
    std::error_code remove(std::string_view name) override;

private:
    /// An open file or folder, closed with its owner.
    class Descriptor {
    public:
        explicit Descriptor(int number) : number_(number) {}
        Descriptor(const Descriptor&) = delete;
        Descriptor& operator=(const Descriptor&) = delete;
        ~Descriptor();

        bool isOpen() const { return number_ >= 0; }
        int number() const { return number_; }

    private:
        int number_;
    };

    Descriptor open(std::string_view name, int flags) const;
    std::error_code writeToDisk(std::string_view name, std::string_view text) const;
    /// Makes the folder's latest changes of names outlast a power cut.
    std::error_code syncFolder() const;

    std::filesystem::path path_;
    Descriptor folder_; ///< Holds the lock, which the system lifts however the game ends.
};

} // namespace platform
