/*
 * Builds a scrolling list inside a framed panel. `lengthThrough` is the one measure behind the
 * panel's height, the scroll length, the place of each row and the distance to scroll, so these
 * stay in step. The row count given to the constructor fixes the scroll length; `addRow` does not
 * extend it.
 */
#include "scenes/common/row_list.h"

#include <string>

namespace game {
namespace {

/// The width of the panel's rim, under which the rows pass.
constexpr float kRim = 8;
constexpr float kGap = 10;
constexpr float kNoteIndent = 14;
constexpr float kHandOver = 10;

/// From the top of the list to the end of the gap below row `number`.
float lengthThrough(int number, const RowList::Style& style)
{
    // With buttons 50 high, row 1 ends at 70 and row 2 at 130. Number 0 gives 10, the top of the
    // first row.
    return kGap + static_cast<float>(number) * (style.button.height + kGap);
}

} // namespace

float RowList::heightFor(int rows, const Style& style)
{
    return lengthThrough(rows, style) + 2 * kRim;
}

RowList::RowList(engine::Stage& stage, Scope& scope, Rect area, const Style& style, int rows)
    : Chainable(stage), scope_(scope), style_(style)
{
    addFrame(*this, kPanel, area);
    scroller_ = &add<engine::ScrollView>(area.grownBy(-kRim), engine::Axis::Vertical,
                                         lengthThrough(rows, style), kHandOver);
}

Button& RowList::addRow(int number, const Row& row, std::function<void(Button&)> onPress)
{
    Group& content = scroller_->content();
    const Rect place = Rect::from({kGap, lengthThrough(number - 1, style_)}, style_.button);

    // Starts with its right edge on the content's left edge, out of view, and slides to its place.
    Button& button =
        addLabelledButton(content, std::to_string(number), row.label, place.size(), style_.labelSize)
            .at(-place.width() / 2, place.centre().y);
    // A closed row gets no handler at all, and `onPress` is dropped.
    if (row.open)
        button.onRelease([&button, onPress = std::move(onPress)] { onPress(button); });
    else
        button.setAlpha(kDimmed);
    scope_.transition(button, {.time = 500ms, .x = place.centre().x});

    const float noteLeft = place.right + kNoteIndent;
    const Size room{scroller_->size().width - noteLeft - kGap, 0};
    TextStyle noteStyle = lettering(style_.noteSize, row.noteColor, room);
    noteStyle.underlay = style_.noteUnderlay;
    Text& note = content.add<Text>(row.note, noteStyle)
                     .anchored(engine::kLeftEdge)
                     .at(noteLeft, place.centre().y)
                     .hidden();
    // The delay starts the note half a second after its button has arrived.
    scope_.transition(note,
                      {.time = 1500ms, .delay = 1000ms, .alpha = row.open ? 1 : style_.closedNoteAlpha});
    return button;
}

void RowList::reveal(int number)
{
    // Lines up the end of the row's lower gap with the bottom of the view. With buttons 50 high
    // and a view of 190, row 5 gives 310 - 190 = 120; rows that fit from the start give zero or
    // less.
    scroller_->scrollTo(lengthThrough(number, style_) - scroller_->size().height);
}

} // namespace game
