/*
 * Places a speech bubble beside a framed portrait, with the frame's top left corner as the origin.
 * The bubble stays for good, while the portrait is replaced whenever a different picture is asked
 * for.
 */
#include "scenes/common/speaker.h"

namespace game {
namespace {

constexpr Size kPortraitSize{200, 200};
constexpr float kBubbleGap = 4;
constexpr float kSpeechSize = 20;

} // namespace

Speaker::Speaker(engine::Stage& stage, std::string_view portrait, std::string_view speech,
                 BubbleLayout bubble)
    : Chainable(stage), bubble_(&add<SpeechBubble>(bubble.size, kSpeechSize, speech))
{
    // The usual bubble begins at x 216, so its centre is at 346, 75.
    bubble_->at(Rect::from({kFrameSize.width + kBubbleGap, bubble.drop}, bubble.size).centre());
    addFrame(*this, kPanel, Rect::from({}, kFrameSize));
    showPortrait(portrait);
}

void Speaker::showPortrait(std::string_view portrait)
{
    if (portrait == shown_)
        return;
    // Keeps a view and not a copy, so the path's characters must live as long as the speaker.
    shown_ = portrait;
    portrait_.reset(add<Image>(portrait, kPortraitSize).at(Rect::from({}, kFrameSize).centre()));
}

} // namespace game
