/*
 * Drives the settings screen and the screens reached from it with simulated taps, then checks
 * which scene follows, which sounds were played and which pages were opened. The tests share the
 * Journey fixture under the name Settings. Two of them first store a language in the player
 * record, because both the consent question and the promoted games follow from it.
 */
#include "config.h"
#include "support/journey.h"
#include "ui/sounds.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::IsSupersetOf;

using Settings = Journey;

TEST_F(Settings, ThePrivacyPageTheCreditsAndMoreGamesAllLeadBack)
{
    open(scene::kSettings);
    press("ppolicy");
    EXPECT_THAT(sounds(), ElementsAre(music::kGarage, sound::kClick, sound::kNavigation));
    press("ppolicy");
    EXPECT_THAT(game().opened(), ElementsAre(config::privacyPolicyUrl, config::privacyPolicyUrl));

    follow("credits", scene::kCredits);
    EXPECT_THAT(texts(), IsSupersetOf({"Oswin Merrowby", "Ilmar Ponsvik", "Lavro Hultmer"}));
    follow("settings", scene::kSettings);
    EXPECT_FALSE(game().find("moregames")) << "it fades in after a second";
    follow("moregames", scene::kMoreGames);
    follow("settings", scene::kSettings);
    follow("gotoMenu", scene::kMenu);
}

TEST_F(Settings, TheConsentButtonLocksEveryControlAndAsksInTheStoredLanguage)
{
    change<PlayerRecord>([](PlayerRecord& player) { player.languagechosen = Language::Greek; });
    open(scene::kSettings);
    game().step(130);
    // The order matters: pads is tapped first, and the five taps after it must find their controls
    // locked. The empty opened() below shows that ppolicy did nothing.
    for (const char* id : {"pads", "gotoMenu", "ppolicy", "languages", "credits", "moregames"})
        game().tap(id);

    waitFor(scene::kConsentQuestionGreek);
    EXPECT_THAT(game().opened(), IsEmpty());
    EXPECT_FALSE(state().frontEnd.sendfromsettings);
}

TEST_F(Settings, TheConsentButtonOnlyClicksWhileNoLanguageIsStored)
{
    stepUntil([this] { return !game().engine().scenes().changing(); });
    game().engine().scenes().goTo(scene::kSettings);
    waitFor(scene::kSettings);
    press("pads");
    EXPECT_THAT(sounds(), ElementsAre(music::kGarage, sound::kClick));
    // These 60 frames give a wrongly started scene change time to show itself.
    game().step(60);
    EXPECT_EQ(game().scene(), scene::kSettings);
    follow("languages", scene::kLanguage);
}

TEST_F(Settings, MoreGamesPromotesTheGamesOfTheStoredLanguage)
{
    struct Case {
        Language language;
        std::string upperIcon;
        std::string lowerIcon;
        std::array<std::string_view, 2> pages;
    };
    for (const Case& expected :
         {Case{Language::English, "game2.png", "game2en.png", config::moreGamesPages.english},
          Case{Language::Greek, "game1.png", "game2.png", config::moreGamesPages.greek}}) {
        // A restart for each language keeps the other round's pages out of opened(), which has to
        // match exactly two.
        restart();
        change<PlayerRecord>([&](PlayerRecord& player) { player.languagechosen = expected.language; });
        open(scene::kMoreGames);
        press("game1");
        press("game2");

        EXPECT_THAT(game().opened(), ElementsAreArray(expected.pages));
        // The upper icon has the smaller y.
        EXPECT_LT(images("images/moregames/" + expected.upperIcon).at(0).centre.y,
                  images("images/moregames/" + expected.lowerIcon).at(0).centre.y);
    }
}

} // namespace
} // namespace game
