/*
 * Shows the current championship as a list of races and starts the one that is due. The progress
 * is loaded once, on construction; both the look of the rows and the answer to a press are worked
 * out from it. Line-up and car catalogue are needed only while the rows are built.
 */
#include "scenes/championcurrent.h"

#include "data/cardatastable.h"
#include "data/champdatastable.h"
#include "scenes/common/dressing.h"
#include "scenes/common/row_list.h"

namespace game {
namespace {

/// Eight of these, the longest ladder, fit without scrolling.
constexpr RowList::Style kRows{.button = {350, 52}, .labelSize = 24, .noteSize = 24, .closedNoteAlpha = 0.5F};
constexpr float kTitleSize = 37;
constexpr float kLadderWidth = 720;

/// In the middle of what the title leaves, and no taller than its rows.
Rect ladderArea(const ScreenMetrics& screen, int races)
{
    Rect room = panelArea(screen);
    // Comes before the centre is taken, or the ladder would sit half a title bar too high.
    room.top += kTitleBar.size.height;
    return Rect::around(room.centre(), {kLadderWidth, RowList::heightFor(races, kRows)}).within(room);
}

} // namespace

LadderScreen::LadderScreen(Context& context)
    : Screen(context, music::kMenu), progress_(saves().loadRecord<ChampionshipProgress>())
{}

void LadderScreen::create()
{
    addRandomBackground(view(), random());
    addTitleBar(view(), progress_.currentchampname, kTitleSize);
    addLadder();
    addBackArrow("gotoMenu", [this] { clickAndGoTo(scene::kChampionships); });
}

void LadderScreen::addLadder()
{
    const auto lineUp = saves().loadRecord<LineUp>();
    const auto catalogue = saves().loadRecord<CarCatalogue>();
    const int races = progress_.current().maxraces;
    const int due = progress_.current().raceDue();

    auto& ladder = view().add<RowList>(scope(), ladderArea(screen(), races), kRows, races);
    // Races count from 1. With race 3 due, rows 1 to 3 are open, 3 alone is gold, and the later
    // ones are closed.
    for (int race = 1; race <= races; ++race) {
        const CarModel& car = catalogue.generalinfo[lineUp.opponent(progress_.champnumber, race).id];
        const Color color = race == due ? kGold : engine::kWhite;
        ladder
            .addRow(race, {texts().currentchampracetable[race], car.name, color, race <= due},
                    [this, race](Button& button) { startChampionshipRace(race, button); })
            .label()
            .setColor(color);
    }
    ladder.reveal(due);
}

// Races before the due one have open rows too: pressing one clicks but leads nowhere. While the
// screen is locked, a press does nothing at all.
void LadderScreen::startChampionshipRace(int race, Button& button)
{
    if (locked())
        return;
    play(sound::kClick);
    if (race == progress_.current().raceDue())
        flashAndGoTo(button, scene::kRace);
}

} // namespace game
