#include "config.h"
#include "modules/consent.h"
#include "support/journey.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

class LanguageAndConsent : public Journey {
protected:
    bool consent() { return consentGiven(game().context().preferences); }
};

TEST_F(LanguageAndConsent, AFirstRunInEnglishAgreesAndALaterStartGoesStraightToTheMenu)
{
    game().step(120);
    follow("english", scene::kConsentQuestionEnglish);
    EXPECT_THAT(texts(), Contains(StartsWith(std::string(config::appName) + " personalizes")));

    press("learnmore");
    EXPECT_THAT(game().opened(), ElementsAre(config::privacyPolicyUrl));
    EXPECT_FALSE(consent());

    follow("yes", scene::kConsentYesEnglish);
    EXPECT_THAT(texts(), Contains(StartsWith("Great.")));
    EXPECT_EQ(stored<PlayerRecord>().gdprchecks, Consent::Agreed);
    follow("close", scene::kMenu);

    restart();
    waitFor(scene::kMenu);
    EXPECT_TRUE(consent());
    EXPECT_THAT(texts(), Contains("RACE"));
}

TEST_F(LanguageAndConsent, AFirstRunInGreekDeclinesAndIsAskedAgainOnlyAfterAChangeOfLanguage)
{
    follow("greek", scene::kConsentQuestionGreek);
    follow("no", scene::kConsentNoGreek);
    EXPECT_THAT(texts(), Contains(EndsWith("στο Vortrane Garage The Game.")));
    EXPECT_EQ(stored<PlayerRecord>().gdprchecks, Consent::Declined);
    follow("close", scene::kMenu);
    EXPECT_THAT(texts(), Contains("ΑΓΩΝΑΣ"));

    restart();
    waitFor(scene::kMenu);
    press("languages");
    EXPECT_EQ(game().scene(), scene::kLanguage) << "the globe has no fade";
    game().step(120);
    follow("english", scene::kConsentQuestionEnglish);
    EXPECT_FALSE(state().frontEnd.sendfromsettings);
}

TEST_F(LanguageAndConsent, ConsentSkipsTheQuestionUntilItIsWithdrawnInTheSettings)
{
    follow("greek", scene::kConsentQuestionGreek);
    follow("yes", scene::kConsentYesGreek);
    follow("close", scene::kMenu);

    follow("gotosettings", scene::kSettings);
    follow("languages", scene::kLanguage);
    game().step(120);
    follow("english", scene::kMenu);

    follow("gotosettings", scene::kSettings);
    follow("pads", scene::kConsentQuestionEnglish);
    follow("no", scene::kConsentNoEnglish);
    follow("close", scene::kMenu);
    restart();
    EXPECT_FALSE(consent());
    EXPECT_EQ(nlohmann::json::parse(game().saves().loadJson("seconddata.json"))["gdprchecks"], 2);
}

TEST_F(LanguageAndConsent, OnlyTheFirstChoiceCountsAndLeavingAtTheQuestionKeepsIt)
{
    press("greek");
    game().tap("english");
    waitFor(scene::kConsentQuestionGreek);

    restart();
    waitFor(scene::kMenu);
    EXPECT_EQ(stored<PlayerRecord>().languagechosen, Language::Greek);
    EXPECT_FALSE(consent());
}

} // namespace
} // namespace game
