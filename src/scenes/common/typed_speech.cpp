/*
 * Types a text by a chain of fades: each call of typeSpeechFunction adds one hidden character, and
 * the end of its fade-in calls the function again until the text is used up.
 */
#include "scenes/common/typed_speech.h"

#include "engine/utf8.h"

#include <algorithm>

namespace game {

TypedSpeech::TypedSpeech(engine::Stage& stage, Scope& scope, const Layout& layout, std::string_view text)
    : Chainable(stage), scope_(scope), layout_(layout), untyped_(text)
{
    typeSpeechFunction();
}

void TypedSpeech::typeSpeechFunction()
{
    for (; untyped_.starts_with('^'); untyped_.remove_prefix(1)) {
        // With two lines, a second "^" leaves line_ at 1. The list needs at least one line, or
        // size() - 1 wraps round.
        line_ = std::min(line_ + 1, layout_.lines.size() - 1);
        penX_ = 0;
    }
    if (untyped_.empty())
        return;

    penX_ += layout_.columnWidth;
    Text& character = add<Text>(engine::utf8::take(untyped_), lettering(layout_.textSize))
                          .at(penX_, layout_.lines[line_])
                          .hidden();
    scope_.transition(character, {.time = 50ms, .alpha = 1, .onComplete = [this] { typeSpeechFunction(); }});
}

} // namespace game
