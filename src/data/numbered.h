#pragma once

#include <array>
#include <cstddef>

namespace game {

/// A list of fixed length whose rows count from 1, as cars, levels, championships and races do. A number
/// outside the list throws `std::out_of_range`.
template <class Row, int Count>
struct Numbered {
    std::array<Row, Count> rows{};

    constexpr Row& operator[](int number) { return rows.at(static_cast<std::size_t>(number) - 1); }
    constexpr const Row& operator[](int number) const
    {
        return rows.at(static_cast<std::size_t>(number) - 1);
    }

    static constexpr int size() { return Count; }
    constexpr auto begin() { return rows.begin(); }
    constexpr auto end() { return rows.end(); }
    constexpr auto begin() const { return rows.begin(); }
    constexpr auto end() const { return rows.end(); }
};

} // namespace game
