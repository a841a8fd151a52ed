#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace engine {

/// The game's one source of chance. A seed gives the same numbers with every standard library.
class Random {
public:
    explicit Random(std::uint64_t seed) : generator_(seed) {}

    /// A whole number from `lowest` to `highest`, both included.
    int between(int lowest, int highest);

    /// One element of a list that is not empty.
    template <class List>
    const auto& pick(const List& list)
    {
        return *std::next(std::begin(list), between(0, static_cast<int>(std::size(list)) - 1));
    }

private:
    std::mt19937_64 generator_;
};

} // namespace engine
