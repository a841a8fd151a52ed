#pragma once

#include "engine/storage.h"

#include <map>

/// Storage in memory, whose files a test can look into and whose disk it can fill.
class MemoryStorage : public engine::Storage {
public:
    std::map<std::string, std::string> files;
    bool failing = false; ///< Every write and rename fails, as on a full disk.

    std::optional<std::string> read(std::string_view name) const override
    {
        const auto file = files.find(std::string(name));
        return file != files.end() ? std::optional(file->second) : std::nullopt;
    }

    std::error_code write(std::string_view name, std::string_view text) override
    {
        if (failing)
            return std::make_error_code(std::errc::no_space_on_device);
        files[std::string(name)] = text;
        return {};
    }

    std::error_code remove(std::string_view name) override
    {
        files.erase(std::string(name));
        return {};
    }

    std::error_code rename(std::string_view from, std::string_view to) override
    {
        const std::error_code error = write(to, files.at(std::string(from)));
        if (!error)
            files.erase(std::string(from));
        return error;
    }
};
