#pragma once

#include "engine/scroll_view.h"
#include "ui/theme.h"

#include <functional>
#include <string_view>

namespace game {

/// A panel of rows that scroll up and down, each a button with a note to its right. The buttons slide in
/// and the notes fade in after them.
class RowList : public engine::Chainable<RowList, Group> {
public:
    struct Style {
        Size button;
        float labelSize;
        float noteSize;
        float closedNoteAlpha;
        Color noteUnderlay = engine::kClear; ///< Lifts a faint note of a dark colour off the panel.
    };
    struct Row {
        std::string_view label;
        std::string_view note;
        Color noteColor = engine::kWhite;
        bool open = true; ///< A closed row is dim and ignores presses.
    };

    /// The height of a panel that shows so many rows without scrolling.
    static float heightFor(int rows, const Style& style);

    /// The rows' arrival runs in `scope`.
    RowList(engine::Stage& stage, Scope& scope, Rect area, const Style& style, int rows);

    /// Fills the row of this number, counted from 1, which is also its button's id.
    Button& addRow(int number, const Row& row, std::function<void(Button&)> onPress);
    /// Scrolls no further than it takes to show this row whole.
    void reveal(int number);

private:
    Scope& scope_;
    Style style_;
    engine::ScrollView* scroller_;
};

} // namespace game
