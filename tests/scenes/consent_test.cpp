/*
 * Plays the first run, from the choice of language through the consent question to the menu, and
 * then the ways to take an answer back. An answer is checked in the preferences and in the
 * player's record, and a restart shows what has reached the disk. The last tests write a
 * preferences file at the limit of its size and let the disk fail, to check that a no still holds
 * afterwards.
 */
#include "config.h"
#include "modules/consent.h"
#include "support/brittle_storage.h"
#include "support/journey.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

class LanguageAndConsent : public Journey {
protected:
    LanguageAndConsent() { options.errors = &errors; }

    bool consent() { return consentGiven(game().context().preferences); }

    void agree()
    {
        follow("english", scene::kConsentQuestionEnglish);
        follow("yes", scene::kConsentYesEnglish);
        follow("close", scene::kMenu);
    }

    /// Takes the consent back in the settings. Gives the number of alerts on the way.
    int decline()
    {
        int alerts = 0;
        const auto answerAlerts = [&] {
            for (; game().overlay() == "alert"; ++alerts)
                press("OK");
        };
        follow("gotosettings", scene::kSettings);
        follow("pads", scene::kConsentQuestionEnglish);
        press("no");
        // Steps frame by frame so that an alert opening during the change is answered and counted.
        for (; game().scene() != scene::kConsentNoEnglish || game().engine().scenes().changing();
             game().step())
            answerAlerts();
        // The loop ends right after a step, so an alert opened by that last step is still waiting
        // here.
        answerAlerts();
        follow("close", scene::kMenu);
        return alerts;
    }

    std::ostringstream errors;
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
    // Reads the stored text itself, because a round trip through the record type would not notice
    // a changed number for a refusal.
    EXPECT_EQ(nlohmann::json::parse(game().saves().loadJson("seconddata.json"))["gdprchecks"], 2);
}

TEST_F(LanguageAndConsent, OnlyTheFirstChoiceCountsAndLeavingAtTheQuestionKeepsIt)
{
    press("greek");
    // A second choice on the way to the question must not replace the first.
    game().tap("english");
    waitFor(scene::kConsentQuestionGreek);

    restart();
    waitFor(scene::kMenu);
    EXPECT_EQ(stored<PlayerRecord>().languagechosen, Language::Greek);
    EXPECT_FALSE(consent());
}

TEST_F(LanguageAndConsent, PreferencesAreTakenOnlyWithRoomForTheLongestAnswerAndANoInTheSettingsHolds)
{
    agree();
    // A yes and other answers that fill what the storage reads, less `room`: a no takes a byte more.
    const auto preferencesLeaving = [](std::size_t room) {
        std::string answers = "app/gdpr_result=true\n";
        // A line adds 12 bytes and its digits to a text more than 100 bytes short of the limit, so
        // enough is left for the last line and `fill` cannot wrap below zero.
        for (int answer = 0; answers.size() < engine::Storage::kLargestText - 100; ++answer)
            answers += "other/" + std::to_string(answer) + "=true\n";
        // The 12 bytes are the fixed parts of the last line: 6 for `other/` and 6 for `=true` with
        // its line end.
        const std::size_t fill = engine::Storage::kLargestText - room - answers.size() - 12;
        return answers + "other/" + std::string(fill, 'x') + "=true\n";
    };
    // `true` becomes `false`, 4 letters become 5: one free byte is enough and none is too few. The
    // 0 must come last, as its `.damaged` file would still be in the folder and fail the check for
    // 1.
    for (const std::size_t room : {1, 0}) {
        SCOPED_TRACE(room);
        std::ofstream(options.dataDir / "preferences.txt") << preferencesLeaving(room);
        restart();
        const bool taken = room > 0;
        EXPECT_EQ(consent(), taken);
        if (taken) {
            EXPECT_EQ(errors.str(), "");
        } else {
            EXPECT_THAT(errors.str(), StartsWith("preferences.txt is damaged"));
            EXPECT_EQ(std::ranges::count(errors.str(), '\n'), 1);
        }

        waitFor(scene::kMenu);
        errors.str("");
        EXPECT_EQ(decline(), 0);
        restart();
        EXPECT_FALSE(consent());
        EXPECT_EQ(errors.str(), "") << "the no fits";
        EXPECT_EQ(std::filesystem::exists(options.dataDir / "preferences.txt.damaged"), !taken);
    }
}

TEST_F(LanguageAndConsent, ANoThatCannotBeSavedIsToldOnceAndNoConsentIsLeftStanding)
{
    BrittleStorage* disk = nullptr;
    options.storage = brittleStorageFor(disk);
    // The brittle storage comes into use with this start, so `disk` is used only afterwards; the
    // yes is saved while there is still room.
    restart();
    agree();
    disk->room = 0; // the answer and the player's file both fail to save
    EXPECT_EQ(decline(), 1);
    EXPECT_TRUE(game().context().preferences.isBehind());
    disk->changesLeft = 0; // and the game is killed before the disk is freed
    restart();
    // The yes had reached the disk before it filled up, yet the next start must not find it.
    EXPECT_FALSE(consent());
}

} // namespace
} // namespace game
