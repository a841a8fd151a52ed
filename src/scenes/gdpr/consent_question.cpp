/*
 * Lays out the question, the age line, three buttons and a footnote from the top down. Either
 * answer is stored in the preferences and then leads to the matching screen of the same language.
 */
#include "scenes/gdpr/consent_question.h"

#include "config.h"
#include "modules/consent.h"

namespace game {
namespace {

constexpr float kTextSize = 20;
constexpr float kQuestionBottom = 286;
constexpr float kAgeLineBottom = 356;
constexpr float kParagraphGap = 16;
constexpr float kFootnoteTop = 592;

constexpr Color kLinkBlue = Color::hex(0x1a5fb4);
constexpr Color kRefusalRed = Color::hex(0xd02020);

} // namespace

void ConsentQuestion::create()
{
    const Text& question = addParagraph(wording().question, kTextSize, addPage(), kQuestionBottom);
    // Follows the question's real end, so a short question leaves no hole. If it ends at 286, this
    // line starts at 302 and has 54 left.
    addParagraph(wording().ageLine, kTextSize, question.bounds().bottom + kParagraphGap, kAgeLineBottom);

    const float x = screen().cx;
    addButton("learnmore", wording().learnMore, {260, 46}, {engine::kWhite, kLinkBlue, kLinkBlue})
        .at(x, 394)
        .onRelease([this] { context().engine.device().openUrl(config::privacyPolicyUrl); });
    addButton("yes", wording().yes, kFullWidthButton, kProminent).at(x, 467).onRelease([this] {
        consentYes();
    });
    addButton("no", wording().no, {520, 56}, {engine::kWhite, kRefusalRed, kRefusalRed})
        .at(x, 545)
        .onRelease([this] { consentNo(); });

    // addParagraph anchors at the top left, so the anchor moves to the middle of the top edge
    // before x becomes the screen's centre.
    addParagraph(wording().footnote, 15, kFootnoteTop, kPage.bottom).anchored(engine::kTopEdge).setX(x);
}

void ConsentQuestion::consentYes() const
{
    storeConsent(context().preferences, true);
    goTo(scenes_.afterYes);
}

void ConsentQuestion::consentNo() const
{
    storeConsent(context().preferences, false);
    goTo(scenes_.afterNo);
}

} // namespace game
