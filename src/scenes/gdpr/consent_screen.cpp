/*
 * Supplies the parts of a consent form: addPage paints the sheet and title and returns where text
 * may start, then paragraphs and buttons go on top. The wording is put together once, on
 * construction, for one language.
 */
#include "scenes/gdpr/consent_screen.h"

#include "config.h"

namespace game {
namespace {

constexpr float kTitleHeight = 60;
constexpr float kCornerRadius = 12;
/// Of a button's height.
constexpr float kLabelShare = 0.4F;

} // namespace

ConsentScreen::ConsentScreen(Context& context, Language language)
    : Screen(context, music::kNone), wording_(consentTexts(language, config::appName, config::adNetworkName))
{}

float ConsentScreen::addPage()
{
    // Has to be added first, as what is added later stands in front of it.
    view().add<Shape>(screen().bounds(), engine::kWhite);
    const TextStyle style{
        .size = 32, .color = engine::kBlack, .font = engine::Font::SystemBold, .fit = {kPage.width(), 0}};
    view().add<Text>(wording_.title, style).anchored(engine::kTopEdge).at(screen().cx, kPage.top);
    // A fixed allowance for the title, not its measured height.
    return kPage.top + kTitleHeight;
}

Text& ConsentScreen::addParagraph(std::string_view text, float size, float top, float bottom)
{
    // Wrapping takes care of the width, so only the height is fitted. `bottom` has to lie below
    // `top`.
    const TextStyle style{.size = size,
                          .color = engine::kBlack,
                          .font = engine::Font::System,
                          .align = engine::Align::Left,
                          .wrapWidth = kPage.width(),
                          .fit = {0, bottom - top}};
    return view().add<Text>(text, style).anchored(engine::kTopLeft).at(kPage.left, top);
}

Button& ConsentScreen::addButton(std::string_view id, std::string_view label, Size size, const Look& look)
{
    // The label grows with the button: a height of 68 gives a text size of 27.2.
    const TextStyle style{
        .size = size.height * kLabelShare, .color = look.label, .font = engine::Font::System};
    return view().add<Button>(size, look.fill, kCornerRadius, look.outline).withId(id).labelled(label, style);
}

} // namespace game
