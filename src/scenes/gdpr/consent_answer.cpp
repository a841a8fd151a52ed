/*
 * Stores the answer in the player record on construction, so that create() can choose its wording
 * from the record and needs no member for it.
 */
#include "scenes/gdpr/consent_answer.h"

namespace game {

ConsentAnswer::ConsentAnswer(Context& context, Language language, Consent answer)
    : ConsentScreen(context, language)
{
    changePlayer([answer](PlayerRecord& player) { player.gdprchecks = answer; });
}

void ConsentAnswer::create()
{
    constexpr float kTextSize = 26;
    // The button ends on the page's bottom edge, and its top is the limit that the paragraph
    // shrinks to.
    const float buttonTop = kPage.bottom - kFullWidthButton.height;
    const bool agreed = player().gdprchecks == Consent::Agreed;
    addParagraph(agreed ? wording().afterYes.str() : wording().afterNo, kTextSize, addPage(), buttonTop);
    addButton("close", wording().close, kFullWidthButton, kProminent)
        .at(screen().cx, buttonTop + kFullWidthButton.height / 2)
        .onRelease([this] { goTo(scene::kMenu); });
}

} // namespace game
