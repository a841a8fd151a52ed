#pragma once

#include "ui/theme.h"

#include <string_view>

namespace game {

/// A white bubble with black text, its tail at the lower left. Text that would not fit shrinks.
class SpeechBubble : public engine::Chainable<SpeechBubble, Group> {
public:
    SpeechBubble(engine::Stage& stage, Size size, float textSize, std::string_view text);

    void say(std::string_view text) { text_->setText(text); }

private:
    Text* text_;
};

} // namespace game
