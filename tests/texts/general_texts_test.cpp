/*
 * Checks the labels and achievement lines of both languages across every championship and badge,
 * counting both from 1.
 */
#include "engine/utf8.h"
#include "texts/general_texts.h"

#include <gtest/gtest.h>

#include <set>

namespace game {
namespace {

TEST(GeneralTexts, EveryLabelFitsItsButtonAndEveryAchievementHasItsOwnLine)
{
    std::set<std::string> lines;
    for (const Language language : {Language::English, Language::Greek}) {
        const GeneralTexts& texts = generalTexts(language);
        for (int number = 1; number <= kChampionshipCount; ++number) {
            // A label of 12 passes; an empty one or one of 13 fails.
            for (const auto label : {texts.championsbtexttable[number], texts.currentchampracetable[number]})
                EXPECT_TRUE(!label.empty() && engine::utf8::length(label) <= 12) << number << ' ' << label;
            for (int badge = 1; badge <= kBadgeCount; ++badge)
                lines.insert(texts.achievementchamptext(badge, number));
        }
    }
    // The set drops duplicates, so the count is right only if no line repeats, not even between
    // the languages.
    EXPECT_EQ(lines.size(), 2U * kChampionshipCount * kBadgeCount);
}

} // namespace
} // namespace game
