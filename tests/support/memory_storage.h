#pragma once

#include "engine/storage.h"

#include <map>

/// Storage in memory, whose files a test can look into and whose disk it can fill. Like the real one, it
/// neither reads nor writes a text larger than `kLargestText`.
class MemoryStorage : public engine::Storage {
public:
    std::map<std::string, std::string> files;
    bool failing = false; ///< Every write and rename fails, as on a full disk.

    engine::Found read(std::string_view name) const override
    {
        const auto file = files.find(std::string(name));
        if (file == files.end())
            return {};
        return file->second.size() <= kLargestText ? file->second : "";
    }

    std::error_code write(std::string_view name, std::string_view text) override
    {
        if (failing)
            return std::make_error_code(std::errc::no_space_on_device);
        if (text.size() > kLargestText)
            return std::make_error_code(std::errc::file_too_large);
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
        if (failing)
            return std::make_error_code(std::errc::no_space_on_device);
        std::string text = files.at(std::string(from));
        files.erase(std::string(from));
        files[std::string(to)] = std::move(text);
        return {};
    }
};
