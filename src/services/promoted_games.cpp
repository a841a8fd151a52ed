/*
 * Picks the texts, icons and store pages for a language; one that is not Greek gets the English
 * pages.
 */
#include "services/promoted_games.h"

#include "config.h"
#include "texts/general_texts.h"

namespace game {

std::array<PromotedGame, 2> promotedGames(Language language)
{
    const GeneralTexts& texts = generalTexts(language);
    const bool greek = language == Language::Greek;
    const auto& pages = greek ? config::moreGamesPages.greek : config::moreGamesPages.english;
    // `game2.png` comes first outside Greek but second in Greek, so a file's number does not tell
    // its place.
    return {{{greek ? "images/moregames/game1.png" : "images/moregames/game2.png", texts.creditsgame11,
              texts.creditsgame12, pages[0]},
             {greek ? "images/moregames/game2.png" : "images/moregames/game2en.png", texts.creditsgame21,
              texts.creditsgame22, pages[1]}}};
}

} // namespace game
