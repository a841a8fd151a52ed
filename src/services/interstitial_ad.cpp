/*
 * Builds the whole ad in its constructor: a framed card in the middle of the room under the title
 * bar, holding the icon, title, tagline and a button that opens the promoted game's page.
 */
#include "services/interstitial_ad.h"

#include "engine/engine.h"

namespace game {
namespace {

constexpr Size kCardSize{800, 500};
constexpr Size kIconSize{192, 192};
constexpr Size kButtonSize{440, 76};
// Leaves 40 free on either side of the 800-wide card.
constexpr Size kLineRoom{720, 0};

// From the card's centre.
constexpr float kIconY = -116;
constexpr float kTitleY = 24;
constexpr float kTaglineY = 76;
constexpr float kButtonY = 164;

} // namespace

InterstitialAd::InterstitialAd(engine::Engine& engine, const GeneralTexts& texts,
                               const PromotedGame& promoted)
    : ServiceOverlay(engine, "interstitial", texts.advertisement, "images/backgrounds/newbg2.jpeg")
{
    Group& card = body().add<Group>().at(room().centre());
    addFrame(card, kCard, Rect::around({}, kCardSize));
    popIn(scope(), card.add<Image>(promoted.icon, kIconSize).at(0, kIconY));
    card.add<Text>(promoted.title, lettering(40, kGold, kLineRoom)).at(0, kTitleY);
    card.add<Text>(promoted.tagline, lettering(20, engine::kWhite, kLineRoom)).at(0, kTaglineY);
    // `page` is copied into the handler, since the caller's `promoted` may be gone when the button
    // is released.
    addLabelledButton(card, "download", texts.moregamesgame1, kButtonSize)
        .at(0, kButtonY)
        .onRelease([&device = engine.device(), page = promoted.page] { device.openUrl(page); });
}

} // namespace game
