#pragma once

#include "engine/storage.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

/// Storage that a test can break. It can stop dead after a number of changes, as if the game had been
/// killed there, so that nothing after them reaches the disk; or it can fill up, and then fail every write
/// as a full disk does, while renames and removals, which need no room, go on working; or it can turn
/// read-only instead, and then fail every change. A read of a name can fail too, with a chosen error, and so
/// can a rename of one.
class BrittleStorage : public engine::Storage {
public:
    explicit BrittleStorage(engine::Storage& disk) : disk_(disk) {}

    int changes = 0;                ///< Writes, renames and removals that reached the disk.
    std::optional<int> changesLeft; ///< Before it stops. Nothing means that it never does.
    std::optional<int> room;        ///< The writes that still fit. Nothing means that all do.
    bool readOnly = false;          ///< Once the room is used up, the folder turns read-only, not full.
    /// The writes of each name that reached the disk.
    std::map<std::string, int, std::less<>> writes;

    /// How the reads of a name fail: with this error, this many times, or every time when nothing.
    struct ReadFault {
        std::error_code error;
        std::optional<int> times;
    };
    mutable std::map<std::string, ReadFault, std::less<>> readFaults;
    /// How a rename of a name fails, every time.
    std::map<std::string, std::error_code, std::less<>> renameFaults;

    engine::Found read(std::string_view name) const override
    {
        const auto fault = readFaults.find(name);
        if (fault == readFaults.end() || fault->second.times == 0)
            return disk_.read(name);
        if (fault->second.times)
            --*fault->second.times;
        return engine::Found::unreadable(fault->second.error);
    }

    std::error_code write(std::string_view name, std::string_view text) override
    {
        if (room && !stopped() && (*room)-- <= 0)
            return refusal();
        return change([&] {
            ++writes[std::string(name)];
            return disk_.write(name, text);
        });
    }

    std::error_code rename(std::string_view from, std::string_view to) override
    {
        if (readOnly && filled() && !stopped())
            return refusal();
        if (const auto fault = renameFaults.find(from); fault != renameFaults.end() && !stopped())
            return fault->second;
        return change([&] { return disk_.rename(from, to); });
    }

    std::error_code remove(std::string_view name) override
    {
        if (readOnly && filled() && !stopped())
            return refusal();
        return change([&] { return disk_.remove(name); });
    }

private:
    bool stopped() const { return changesLeft && *changesLeft <= 0; }
    bool filled() const { return room && *room <= 0; }
    std::error_code refusal() const
    {
        return std::make_error_code(readOnly ? std::errc::read_only_file_system
                                             : std::errc::no_space_on_device);
    }

    /// A game that is stopped hears that every change went well, as a killed one would hear nothing.
    template <class Change>
    std::error_code change(Change change)
    {
        if (stopped())
            return {};
        if (changesLeft)
            --*changesLeft;
        ++changes;
        return change();
    }

    engine::Storage& disk_;
};

/// For a game's options: puts a brittle storage between the game and its folder at each start, and points
/// `made` at the newest.
inline auto brittleStorageFor(BrittleStorage*& made)
{
    return [&made](engine::Storage& folder) {
        auto brittle = std::make_unique<BrittleStorage>(folder);
        made = brittle.get();
        return brittle;
    };
}
