#include "texts/general_texts.h"

namespace game {

std::string GeneralTexts::achievementchamptext(int badge, int champnumber) const
{
    return std::string(championsbtexttable[champnumber]).append(badgeWon).append(badgeDescriptions[badge]);
}

const GeneralTexts& generalTexts(Language language)
{
    return language == Language::Greek ? generaltextsgreek : generaltextsenglish;
}

} // namespace game
