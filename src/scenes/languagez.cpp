#include "scenes/languagez.h"

#include "modules/consent.h"
#include "scenes/gdpr/consent_scenes.h"

namespace game {
namespace {

constexpr Size kButtonSize{400, 90};
constexpr float kLabelSize = 32;
constexpr float kFromCentre = 60;

} // namespace

void LanguageScreen::create()
{
    addBackground(view(), picture::kMenuBackground);
    addChoice("english", "ENGLISH", Language::English, screen().cy - kFromCentre);
    addChoice("greek", "ΕΛΛΗΝΙΚΑ", Language::Greek, screen().cy + kFromCentre);
}

void LanguageScreen::show(Phase phase)
{
    if (phase == Phase::Did && player().languagechosen != Language::NotChosen &&
        !state().frontEnd.sendfromsettings)
        goTo(scene::kMenu);
}

void LanguageScreen::addChoice(std::string_view id, std::string_view label, Language language, float y)
{
    addLabelledButton(view(), id, label, kButtonSize, kLabelSize)
        .at(screen().cx, y)
        .onRelease([this, language] { chooseLanguage(language); });
}

void LanguageScreen::chooseLanguage(Language language)
{
    play(sound::kClick);
    changePlayer([language](PlayerRecord& player) { player.languagechosen = language; });
    goTo(consentGiven(context().preferences) ? scene::kMenu : consentScenes(language).question);
    state().frontEnd.sendfromsettings = false;
}

} // namespace game
