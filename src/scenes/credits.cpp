/*
 * Lists three names with their roles on a panel, evenly spaced about the middle of the content
 * area.
 */
#include "scenes/credits.h"

namespace game {
namespace {

constexpr float kEntryPitch = 160;

} // namespace

void CreditsScreen::create()
{
    addPanel(texts().creditstitle, "settings", [this] { creditsButtonFunction(); });

    const float middle = kContent.centre().y;
    // With a pitch of 160 the entries stand at -160, 0 and +160 from the middle, and the dividers
    // at -80 and +80.
    addEntry(texts().creditsoswamer1, texts().creditsoswamer2, middle - kEntryPitch);
    addDivider(middle - kEntryPitch / 2);
    addEntry(texts().creditsilmapon1, texts().creditsilmapon2, middle);
    addDivider(middle + kEntryPitch / 2);
    addEntry(texts().creditslavhult1, texts().creditslavhult2, middle + kEntryPitch);
}

void CreditsScreen::addEntry(std::string_view name, std::string_view role, float y)
{
    view().add<Text>(name, lettering(32, kGold)).at(screen().cx, y - 18);
    view().add<Text>(role, lettering(20, kSteel)).at(screen().cx, y + 26);
}

} // namespace game
