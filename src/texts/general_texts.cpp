/*
 * Chooses the table of general texts for a language and puts achievement lines together from its
 * pieces.
 */
#include "texts/general_texts.h"

#include "data/achievement.h"

namespace game {

// Adds no blanks of its own; badgeWon brings them, as in "Junior Cup won: gas only, traction
// control off". Neither number is checked here.
std::string GeneralTexts::achievementchamptext(int badge, int champnumber) const
{
    return std::string(championsbtexttable[champnumber]).append(badgeWon).append(badgeDescriptions[badge]);
}

std::string GeneralTexts::achievementText(int number) const
{
    if (achievement::isBadge(number))
        return achievementchamptext(achievement::badgeOf(number), achievement::championshipOf(number));
    // Any number that is neither a badge nor kFirstWin gets the line for a loss.
    return (number == achievement::kFirstWin ? achievementwintext : achievemenlosettext).str();
}

const GeneralTexts& generalTexts(Language language)
{
    return language == Language::Greek ? generaltextsgreek : generaltextsenglish;
}

} // namespace game
