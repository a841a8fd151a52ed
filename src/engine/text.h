#pragma once

#include "engine/graphics.h"
#include "engine/node.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class Align { Left, Centre };

/// How a text is lettered and how much room it may take.
struct TextStyle {
    float size = 20; ///< The height of one line; in the game's font also the width of every character.
    Color color = kWhite;
    Font font = Font::Game;
    Align align = Align::Centre; ///< Of the lines among themselves.
    float wrapWidth = 0;         ///< Lines break between words to stay within this; 0 never breaks them.
    Size fit;                    ///< The text shrinks to stay within this; 0 sets no limit on that side.
    Color shadow = kClear;       ///< Drawn one pixel of the font below and to the right.
    Color outline = kClear;      ///< Drawn one pixel of the font wide, all round.
    Color underlay = kClear;     ///< Drawn right under the letters, so it shows only while they are faded.
};

/// UTF-8 text, in which "\n" starts a line. Its size is that of the lines it holds.
///
/// It is drawn glyph by glyph at the window's own resolution, so changing it makes no texture.
class Text : public Chainable<Text> {
public:
    Text(Stage& stage, std::string_view text, const TextStyle& style);

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    void setColor(Color color) { style_.color = color; }

    void draw(const Painter& painter) const override;
    std::optional<Appearance> appearance() const override;

private:
    /// A character and where its line's middle meets its left edge, from the text's top left corner.
    struct Letter {
        char32_t character;
        Vec2 pen;
    };

    void layOut();
    void layOutAt(float size);
    void drawLetters(const Painter& painter, Vec2 shift, Color color) const;

    std::string text_;
    TextStyle style_;
    float shownSize_ = 0;
    std::vector<Letter> letters_;
};

} // namespace engine
