#pragma once

#include "ui/theme.h"

#include <span>
#include <string_view>

namespace game {

/// A text that appears one character at a time, each fading in before the next begins. "^" starts a line.
class TypedSpeech : public engine::Chainable<TypedSpeech, Group> {
public:
    /// Measured from the object's position, to the middle of a character.
    struct Layout {
        float textSize;
        float columnWidth;            ///< Columns count from 1, so the first stands this far to the right.
        std::span<const float> lines; ///< Each line's y. A text with more of them types over the last.
    };

    /// Starts at once and types for as long as `scope` runs. Keeps only a view of `text` and of the lines.
    TypedSpeech(engine::Stage& stage, Scope& scope, const Layout& layout, std::string_view text);

private:
    void typeSpeechFunction();

    Scope& scope_;
    Layout layout_;
    std::string_view untyped_;
    std::size_t line_ = 0;
    float penX_ = 0;
};

} // namespace game
