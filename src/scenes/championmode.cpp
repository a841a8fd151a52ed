#include "scenes/championmode.h"

#include "scenes/common/dressing.h"
#include "scenes/common/row_list.h"

namespace game {
namespace {

constexpr float kTitleBlockHeight = 136;
constexpr Size kHandSize{60, 60};
/// Between the list and the plates. The hand runs in it, with only its fingertip over the list's rim.
constexpr float kLaneWidth = 40;
/// A player who has opened this championship has found out that the list scrolls.
constexpr int kHintEndsWith = 5;
/// What a screen needs beyond the content's height for a second row of traction plates.
constexpr float kSecondRowHeight = 68;

/// Sized so that neither the longest name nor the longest prize has to shrink in a list of this width.
RowList::Style rowStyle(float listWidth)
{
    const bool wide = listWidth >= 580;
    return {.button = {wide ? 360.0F : 304.0F, 60},
            .labelSize = wide ? 24.0F : 22.0F,
            .noteSize = wide ? 20.0F : 16.0F,
            .closedNoteAlpha = 0.3F,
            .noteUnderlay = engine::kWhite};
}

} // namespace

ChampionshipListScreen::ChampionshipListScreen(Context& context)
    : DrivingOptionsScreen(context, music::kGarage), progress_(saves().loadRecord<ChampionshipProgress>())
{}

void ChampionshipListScreen::create()
{
    state().traction.clearLoss();
    state().reactions.clearShifts();

    Rect area = panelArea(screen());
    area.top = screen().top + kTitleBlockHeight;
    const Rect list{area.left, area.top, area.right - DrivingPlates::kWidth - kLaneWidth, area.bottom};

    addRandomBackground(view(), random());
    addTitleBlock();
    addList(list);
    if (!progress_.isUnlocked(kHintEndsWith))
        addHandHint(list);
    const bool tall = screen().ach >= screen().content.height + kSecondRowHeight;
    addPlates(area, tall ? DrivingPlates::Pair::Stacked : DrivingPlates::Pair::SideBySide);
    addBackArrow("gotoMenu", [this] { clickAndGoTo(scene::kRaceKinds); });
}

void ChampionshipListScreen::addTitleBlock()
{
    const Rect bar = addTitleBar(view(), texts().championstitle).bounds();
    coins_ = &view().add<CoinReadout>(player().coins, engine::kTopEdge).at(screen().cx, bar.bottom + 6);
}

void ChampionshipListScreen::addList(Rect area)
{
    auto& list = view().add<RowList>(scope(), area, rowStyle(area.width()), progress_.champtotal);
    for (int number = 1; number <= progress_.champtotal; ++number) {
        const Championship& championship = progress_.champinfo[number];
        const RowList::Row row{.label = texts().championsbtexttable[number],
                               .note = championship.champprizetxt,
                               .noteColor = championship.activated ? engine::kGreen : engine::kRed,
                               .open = progress_.isUnlocked(number)};
        list.addRow(number, row, [this, number](Button& button) { chooseChampionship(number, button); });
    }
}

void ChampionshipListScreen::addHandHint(Rect list)
{
    auto& hand = view().add<Image>("images/handpixel.png", kHandSize);
    hand.setRotation(-90);
    showHandHint(hand, list);
}

void ChampionshipListScreen::showHandHint(Image& hand, Rect list)
{
    hand.at(list.right + kLaneWidth - kHandSize.width / 2, list.centre().y).withAlpha(1);
    scope().transition(hand, {.time = 1500ms, .y = list.top, .alpha = 0, .onComplete = [this, &hand, list] {
                                  showHandHint(hand, list);
                              }});
}

void ChampionshipListScreen::chooseChampionship(int number, Button& button)
{
    if (locked())
        return;
    Championship& championship = progress_.champinfo[number];
    // The fee and the entry that it pays for are saved together.
    saves().asOneSave([&] {
        if (!championship.activated && player().coins >= championship.champprize)
            payEntry(championship);
        if (!championship.activated)
            return;
        progress_.champnumber = number;
        progress_.currentchampname = button.label().text();
        saves().saveRecord(progress_);
    });
    if (championship.activated)
        flashAndGoTo(button, scene::kLadder);
}

void ChampionshipListScreen::payEntry(Championship& championship)
{
    play(sound::kClick);
    changePlayer([fee = championship.champprize](PlayerRecord& player) { player.coins -= fee; });
    coins_->show(player().coins);
    championship.activated = true;
}

} // namespace game
