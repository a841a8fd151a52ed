/*
 * Prepares a street race: it shows the speech and the driving plates, then draws an opponent from
 * a list made at construction and opens the race. The draw happens in one of two places, at the
 * press of the start button or, within a series, as soon as the screen has been shown. Both put
 * the opponent into the shared setup before they change the screen.
 */
#include "scenes/testmode.h"

#include "data/cardata.h"
#include "data/street_opponents.h"
#include "scenes/common/dressing.h"
#include "scenes/common/typed_speech.h"

#include <array>
#include <string_view>

namespace game {
namespace {

constexpr Size kSpeakerSize{200, 200};
constexpr float kSpeechTop = 236;
/// Holds the longest speech, the Greek one: seven lines of up to 23 characters.
constexpr Size kSpeechPanel{524, 268};
// Seven offsets down from the panel's top, one for each line of the longest speech. The last, 230,
// still lies inside the panel's height of 268.
constexpr auto kLines = std::to_array<float>({40, 80, 110, 140, 170, 200, 230});
constexpr TypedSpeech::Layout kSpeech{.textSize = 20, .columnWidth = 20, .lines = kLines};
constexpr std::string_view kLetsGoId = "gotoRace";
constexpr Size kLetsGoSize{kSpeechPanel.width, 100};
constexpr float kLetsGoTextSize = 40;

} // namespace

// The candidates depend on the saved catalogue and the chosen car. They are worked out once, so
// every draw on this screen uses the same list.
StreetSetupScreen::StreetSetupScreen(Context& context)
    : DrivingOptionsScreen(context, music::kGarage),
      opponentCandidates_(
          opponentCandidates(saves().loadRecord<CarCatalogue>(), saves().loadRecord<CarList>().chosencar))
{}

void StreetSetupScreen::create()
{
    state().traction.clearLoss();

    const Rect area = panelArea(screen());
    addRandomBackground(view(), random());
    addSpeech(area.left);
    addPlates(area, DrivingPlates::Pair::SideBySide);

    const auto handler = [this](Button& button) { setupButtonFunction(button); };
    onPress(addLetsGo(area), handler);
    onPress(addBackArrow("gotoMenu"), handler);
}

void StreetSetupScreen::show(Phase phase)
{
    Screen::show(phase);
    // Within a series the screen is still built in full, and moves on only when the Did phase
    // arrives.
    if (phase == Phase::Did && state().series.goesOn()) {
        drawOpponent();
        cutTo(scene::kRace);
    }
}

void StreetSetupScreen::addSpeech(float left)
{
    const Rect panel = Rect::from({left, kSpeechTop}, kSpeechPanel);
    view().add<Shape>(panel, engine::kBlack).stroked(kSteel, 2).withAlpha(0.9F);
    addGrowingPortrait(view(), scope(), picture::kMorvakis, kSpeakerSize, {panel.centre().x, panel.top});
    // With a panel 524 wide, the text starts about 238 left of the centre, which is 24 inside the
    // left edge.
    view()
        .add<TypedSpeech>(scope(), kSpeech,
                          state().series.goesOn() ? texts().streetracebubble2 : texts().streetracebubble1)
        .at(panel.centre().x - panel.width() / 2.2F, panel.top);
}

Button& StreetSetupScreen::addLetsGo(Rect area)
{
    const Rect place = Rect::from({area.left, area.bottom - kLetsGoSize.height}, kLetsGoSize);
    Button& button =
        addLabelledButton(view(), kLetsGoId, texts().streetraceletsgo, place.size(), kLetsGoTextSize)
            .at(place.centre());
    button.label().setColor(kGold);
    slideIn(button, Edge::Left, 500ms);
    return button;
}

void StreetSetupScreen::drawOpponent()
{
    state().setup.testcarid = random().pick(opponentCandidates_);
}

void StreetSetupScreen::setupButtonFunction(Button& button)
{
    // Any button but the start button counts as going back, so a third one would need its own
    // branch.
    if (button.id() == kLetsGoId) {
        drawOpponent();
        flashAndGoTo(button, scene::kRace);
    } else {
        // Going back sets this to zero, while starting the race leaves it as it is.
        state().series.enemystronger = 0;
        clickAndGoTo(scene::kRaceKinds);
    }
}

} // namespace game
