#pragma once

#include "scenes/common/screen.h"

#include <string_view>

namespace game {

/// The frame of the settings and of the screens behind them: a title over a black panel.
class PanelScreen : public Screen {
protected:
    /// Where the screen's content goes.
    static constexpr Rect kContent{140, 106, 820, 614};

    using Screen::Screen;

    /// Builds the frame, with a back arrow of this id and action.
    void addPanel(std::string_view title, std::string_view backId, Action back);
    /// A line across the panel, between two entries.
    void addDivider(float y);
    /// Plays the navigation click and opens a web page. The screen stays as it is.
    void openPage(std::string_view url) const;
};

} // namespace game
