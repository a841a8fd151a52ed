#pragma once

#include "ui/speech_bubble.h"

#include <string_view>

namespace game {

/// The character who runs a place: a framed portrait with a speech bubble to its right. It is placed by the
/// frame's top left corner.
class Speaker : public engine::Chainable<Speaker, Group> {
public:
    static constexpr Size kFrameSize{212, 212};

    struct BubbleLayout {
        Size size;
        float drop; ///< From the frame's top to the bubble's.
    };
    static constexpr BubbleLayout kUsualBubble{{260, 150}, 0};

    Speaker(engine::Stage& stage, std::string_view portrait, std::string_view speech,
            BubbleLayout bubble = kUsualBubble);

    void showPortrait(std::string_view portrait);
    void say(std::string_view speech) { bubble_->say(speech); }
    /// In its group's coordinates.
    Vec2 bubbleCentre() const { return position() + bubble_->position(); }

private:
    std::string_view shown_;
    Owned<Image> portrait_;
    SpeechBubble* bubble_;
};

} // namespace game
