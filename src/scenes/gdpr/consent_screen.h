#pragma once

#include "scenes/common/screen.h"
#include "texts/consent_texts.h"

#include <string_view>

namespace game {

/// What the consent screens share: a silent white page in the system's font, made to look like a form and
/// not like the game.
class ConsentScreen : public Screen {
protected:
    /// The colours of a button.
    struct Look {
        Color fill;
        Color label;
        Color outline;
    };

    /// The column that the page is written in.
    static constexpr Rect kPage{40, 20, 920, 620};
    static constexpr Size kFullWidthButton{kPage.width(), 68};
    static constexpr Look kProminent{Color::hex(0x1e8e3e), engine::kWhite, engine::kClear};

    ConsentScreen(Context& context, Language language);

    const ConsentTexts& wording() const { return wording_; }

    /// Draws the white page with its title, and gives the height at which the text may begin.
    float addPage();
    /// Writes left-aligned text from `top` down, smaller if it would pass `bottom`.
    Text& addParagraph(std::string_view text, float size, float top, float bottom);
    Button& addButton(std::string_view id, std::string_view label, Size size, const Look& look);

private:
    ConsentTexts wording_;
};

} // namespace game
