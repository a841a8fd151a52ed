/*
 * Builds a bubble from a stretched picture and a text that `say` later replaces.
 */
#include "ui/speech_bubble.h"

namespace game {
namespace {

constexpr engine::SlicedPicture kBubble{"images/textBubble1.png", {120, 100}, 44};
/// The tail hangs this far below the bubble's body.
constexpr float kTailHeight = 20;
constexpr float kPadding = 10;

} // namespace

SpeechBubble::SpeechBubble(engine::Stage& stage, Size size, float textSize, std::string_view text)
    : Chainable(stage)
{
    setSize(size);
    add<Image>(kBubble, size);
    // The text gets the body without the tail: a bubble 120 high leaves 120 - 20 - 20 = 80.
    const Size room{size.width - 2 * kPadding, size.height - kTailHeight - 2 * kPadding};
    text_ = &add<Text>(text, TextStyle{.size = textSize, .color = engine::kBlack, .fit = room})
                 .at(0, -kTailHeight / 2);
}

} // namespace game
