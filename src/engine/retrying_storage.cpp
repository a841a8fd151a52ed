#include "engine/retrying_storage.h"

#include <ostream>

namespace engine {

RetryingStorage::~RetryingStorage()
{
    retry();
    if (unwritten_.empty())
        return;
    errors_ << "The latest changes are lost; still could not write";
    for (const auto& [name, text] : unwritten_)
        errors_ << ' ' << name;
    errors_ << '\n';
}

std::optional<std::string> RetryingStorage::read(std::string_view name) const
{
    const auto waiting = unwritten_.find(name);
    return waiting != unwritten_.end() ? waiting->second : storage_.read(name);
}

bool RetryingStorage::write(std::string_view name, std::string_view text)
{
    unwritten_.erase(std::string(name));
    retry();
    const std::error_code error = storage_.write(name, text);
    if (error) {
        errors_ << "Could not write " << name << " (" << error.message() << "); will try again\n";
        postpone(name, text);
    }
    return !error;
}

void RetryingStorage::writeWithSpare(std::string_view name, std::string_view spare, std::string_view text)
{
    if (write(name, text))
        write(spare, text);
    else
        postpone(spare, text);
}

void RetryingStorage::postpone(std::string_view name, std::string_view text)
{
    unwritten_[std::string(name)] = text;
}

void RetryingStorage::retry()
{
    std::erase_if(unwritten_, [this](const auto& file) { return !storage_.write(file.first, file.second); });
}

} // namespace engine
