/*
 * Builds a column of five buttons that lead to other screens or, for the policy, to a page. Each
 * handler goes through one wrapper, which adds the lock test and the click sound, so a new row
 * should use it too. Only the language row leaves a note in the shared state.
 */
#include "scenes/settings.h"

#include "config.h"
#include "scenes/gdpr/consent_scenes.h"

namespace game {
namespace {

constexpr Size kRowSize{624, 88};
constexpr float kRowPitch = 96;
// This row lies at the centre of the content, so rows 0 to 4 are offset by -192, -96, 0, 96 and
// 192.
constexpr int kMiddleRow = 2;
constexpr auto kEntryTime = 1000ms;

} // namespace

void SettingsScreen::create()
{
    addPanel(texts().settingstitle, "gotoMenu", settingsButtonFunction([this] { goTo(scene::kMenu); }));

    Button& policy = addRow(0, "ppolicy", texts().ppolicy);
    policy.onRelease(settingsButtonFunction([this] { openPage(config::privacyPolicyUrl); }));
    slideIn(policy, Edge::Left, kEntryTime);

    Button& ads = addRow(1, "pads", texts().pads);
    // The language is read at the press, not when the row is built.
    ads.onRelease(settingsButtonFunction([this, &ads] {
        // With no language yet there is no question to ask in it.
        if (player().languagechosen != Language::NotChosen)
            flashAndGoTo(ads, consentScenes(player().languagechosen).question);
    }));
    slideIn(ads, Edge::Right, kEntryTime);

    Button& languages = addRow(2, "languages", texts().languages);
    languages.onRelease(settingsButtonFunction([this, &languages] {
        // Set before leaving, so that the flag is in place when the language screen is created.
        state().frontEnd.sendfromsettings = true;
        flashAndGoTo(languages, scene::kLanguage);
    }));
    slideIn(languages, Edge::Left, kEntryTime);

    Button& credits = addRow(3, "credits", texts().credits);
    credits.onRelease(settingsButtonFunction([this] { goTo(scene::kCredits); }));
    fadeIn(credits, kEntryTime, kEntryTime);

    Button& moreGames = addRow(4, "moregames", texts().moregames);
    moreGames.onRelease(settingsButtonFunction([this] { goTo(scene::kMoreGames); }));
    fadeIn(moreGames, kEntryTime, kEntryTime);
}

Button& SettingsScreen::addRow(int place, std::string_view id, std::string_view label)
{
    return addLabelledButton(view(), id, label, kRowSize)
        .at(kContent.centre() + Vec2{0, static_cast<float>(place - kMiddleRow) * kRowPitch});
}

Action SettingsScreen::settingsButtonFunction(Action action) const
{
    // The action is moved into the wrapper, which keeps it alive for as long as the button holds
    // the handler.
    return unlessLocked([this, action = std::move(action)] {
        play(sound::kClick);
        action();
    });
}

} // namespace game
