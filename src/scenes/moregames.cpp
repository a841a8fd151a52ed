#include "scenes/moregames.h"

#include "config.h"

namespace game {
namespace {

constexpr std::array kEnglishIcons{"images/moregames/game2.png", "images/moregames/game2en.png"};
constexpr std::array kGreekIcons{"images/moregames/game1.png", "images/moregames/game2.png"};

constexpr Size kIconSize{96, 96};
constexpr Size kButtonSize{380, 56};

} // namespace

void MoreGamesScreen::create()
{
    addPanel(texts().moregamestitle, "settings", clickAndGoTo(scene::kSettings));

    const bool greek = player().languagechosen == Language::Greek;
    const auto& icons = greek ? kGreekIcons : kEnglishIcons;
    const auto& pages = greek ? config::moreGamesPages.greek : config::moreGamesPages.english;
    const float middle = kContent.centre().y;
    addSlot({"game1", icons[0], texts().creditsgame11, texts().creditsgame12, pages[0]}, kContent.top);
    addDivider(middle);
    addSlot({"game2", icons[1], texts().creditsgame21, texts().creditsgame22, pages[1]}, middle);
}

void MoreGamesScreen::addSlot(const Slot& slot, float top)
{
    const float x = screen().cx;
    view().add<Image>(slot.icon, kIconSize).at(x, top + 62);
    view().add<Text>(slot.title, lettering(24, kGold)).at(x, top + 132);
    view().add<Text>(slot.tagline, lettering(16, kSteel)).at(x, top + 162);
    Button& download = addLabelledButton(view(), slot.id, texts().moregamesgame1, kButtonSize, 20)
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
