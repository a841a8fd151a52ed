#pragma once

#include <string>
#include <string_view>

namespace game {

/// One entry of a text table: a UTF-8 `std::string_view` with no default, so that a table that leaves a key
/// out fails to compile.
struct Phrase : std::string_view {
    constexpr Phrase(const char* literal) : std::string_view(literal) {}

    /// For joining: `texts.mrcuwonprize.str() + prize.digits()`.
    std::string str() const { return {data(), size()}; }
};

} // namespace game
