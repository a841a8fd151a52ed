#include "scenes/storymode.h"

#include "scenes/common/dressing.h"
#include "scenes/common/typed_speech.h"
#include "texts/story_texts.h"

#include <array>

namespace game {
namespace {

constexpr Size kSpeakerSize{300, 300};
// Upward from the bottom of the screen.
constexpr auto kLines = std::to_array<float>({-200, -150, -100});
constexpr float kBandPadding = 56;
constexpr TypedSpeech::Layout kNotice{.textSize = 40, .columnWidth = 50, .lines = kLines};

} // namespace

void StoryScreen::create()
{
    addRandomBackground(view(), random());

    // The panel's corners lie beyond the screen, which leaves a band.
    const Rect band{screen().left - kPanel.border, screen().bottom + kLines.front() - kBandPadding,
                    screen().right + kPanel.border, screen().bottom + kLines.back() + kBandPadding};
    addFrame(view(), kPanel, band);
    addGrowingPortrait(view(), scope(), picture::kUncleVarnis, kSpeakerSize, {screen().cx, band.top});
    view()
        .add<TypedSpeech>(scope(), kNotice, storyTexts(player().languagechosen).storycommingsoon)
        .at(0, screen().bottom);

    addBackArrow("gotoMenu", [this] { storyButtonFunction(); });
}

} // namespace game
