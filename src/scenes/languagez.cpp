#include "scenes/languagez.h"

#include "modules/consent.h"
#include "scenes/gdpr/consent_scenes.h"

#include <algorithm>

namespace game {
namespace {

constexpr Size kButtonSize{400, 90};
constexpr float kLabelSize = 32;
constexpr float kFromCentre = 60;
/// From the background's top left corner: the point above the logo's middle, on the content's top edge.
constexpr Vec2 kAboveLogo{638, 40};

/// The picture has its logo left of the middle, to suit the menu. Here it belongs above the buttons.
void centreLogo(Image& background, const ScreenMetrics& screen)
{
    const Size size = background.size();
    background.anchored({kAboveLogo.x / size.width, kAboveLogo.y / size.height}).at(screen.cx, 0);
    background.setScale(std::max(1.0F, screen.acw / 2 / kAboveLogo.x));
}

} // namespace

LanguageScreen::LanguageScreen(Context& context)
    : Screen(context, music::kNone), consentGiven_(consentGiven(context.preferences))
{}

void LanguageScreen::create()
{
    centreLogo(addBackground(view(), picture::kMenuBackground), screen());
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
    goTo(consentGiven_ ? scene::kMenu : consentScenes(language).question);
    state().frontEnd.sendfromsettings = false;
}

} // namespace game
