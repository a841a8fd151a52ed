#pragma once

#include "data/language.h"

#include <array>
#include <string_view>

namespace game {

/// Another game of the same maker.
struct PromotedGame {
    std::string_view icon;
    std::string_view title;
    std::string_view tagline;
    std::string_view page; ///< Its address in the store.
};

/// The two games that are offered to players of this language.
std::array<PromotedGame, 2> promotedGames(Language language);

} // namespace game
