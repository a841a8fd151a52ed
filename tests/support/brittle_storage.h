#pragma once

#include "engine/storage.h"

#include <optional>

/// Storage that a test can break. It can stop dead after a number of changes, as if the game had been
/// killed there, so that nothing after them reaches the disk; or it can fill up, and then fail every write
/// as a full disk does, while renames and removals, which need no room, go on working.
class BrittleStorage : public engine::Storage {
public:
    explicit BrittleStorage(engine::Storage& disk) : disk_(disk) {}

    int changes = 0;                ///< Writes, renames and removals that reached the disk.
    std::optional<int> changesLeft; ///< Before it stops. Nothing means that it never does.
    std::optional<int> room;        ///< The writes that still fit. Nothing means that all do.

    std::optional<std::string> read(std::string_view name) const override { return disk_.read(name); }

    std::error_code write(std::string_view name, std::string_view text) override
    {
        if (room && !stopped() && (*room)-- <= 0)
            return std::make_error_code(std::errc::no_space_on_device);
        return change([&] { return disk_.write(name, text); });
    }

    std::error_code rename(std::string_view from, std::string_view to) override
    {
        return change([&] { return disk_.rename(from, to); });
    }

    std::error_code remove(std::string_view name) override
    {
        return change([&] { return disk_.remove(name); });
    }

private:
    bool stopped() const { return changesLeft && *changesLeft <= 0; }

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
