/*
 * Shows two promoted games in equal slots, one from the content's top and one from its middle, and
 * opens a game's page when its button is pressed.
 */
#include "scenes/moregames.h"

namespace game {
namespace {

constexpr Size kIconSize{96, 96};
constexpr Size kButtonSize{380, 56};

} // namespace

void MoreGamesScreen::create()
{
    addPanel(texts().moregamestitle, "settings", [this] { clickAndGoTo(scene::kSettings); });

    const auto games = promotedGames(player().languagechosen);
    const float middle = kContent.centre().y;
    addSlot("game1", games[0], kContent.top);
    addDivider(middle);
    addSlot("game2", games[1], middle);
}

void MoreGamesScreen::addSlot(std::string_view id, const PromotedGame& slot, float top)
{
    const float x = screen().cx;
    // Offsets are to centres: the icon covers 14 to 110 below `top` and the button 182 to 238, so
    // a slot needs at least 238.
    view().add<Image>(slot.icon, kIconSize).at(x, top + 62);
    view().add<Text>(slot.title, lettering(24, kGold)).at(x, top + 132);
    view().add<Text>(slot.tagline, lettering(16, kSteel)).at(x, top + 162);
    // The handler takes its own copy of the page member, as the reference `slot` need not outlast
    // create().
    Button& download = addLabelledButton(view(), id, texts().moregamesgame1, kButtonSize, 20)
                           .at(x, top + 210)
                           .onRelease([this, page = slot.page] { moreGamesButtonFunction(page); });
    slideIn(download, Edge::Left, 1000ms);
}

void MoreGamesScreen::moreGamesButtonFunction(std::string_view page) const
{
    play(sound::kClick);
    openPage(page);
}

} // namespace game
