#pragma once

#include "engine/storage.h"

#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Storage for callers that must carry on when the disk is full. A text that cannot be written is reported
/// in one line, read back from memory, and tried again at every later write and on destruction.
class RetryingStorage {
public:
    RetryingStorage(Storage& storage, std::ostream& errors) : storage_(storage), errors_(errors) {}
    RetryingStorage(const RetryingStorage&) = delete;
    RetryingStorage& operator=(const RetryingStorage&) = delete;
    ~RetryingStorage();

    std::optional<std::string> read(std::string_view name) const;

    /// Whether the text reached the storage now.
    bool write(std::string_view name, std::string_view text);
    /// Writes the text under both names, the spare second. A failure is reported once.
    void writeWithSpare(std::string_view name, std::string_view spare, std::string_view text);

private:
    /// Leaves the text for the next retry, without a word.
    void postpone(std::string_view name, std::string_view text);
    void retry();

    Storage& storage_;
    std::ostream& errors_;
    std::map<std::string, std::string, std::less<>> unwritten_;
};

} // namespace engine
