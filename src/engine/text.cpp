#include "engine/text.h"

#include "engine/painter.h"
#include "engine/stage.h"
#include "engine/utf8.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace engine {
namespace {

constexpr float kLineSpacing = 1.3F;
constexpr float kSmallestSize = 6;
/// The game's font is drawn on a grid of eight by eight.
constexpr float kFontPixel = 1.0F / 8;
constexpr auto kNeighbours =
    std::to_array<Vec2>({{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}});

using Advance = std::function<float(char32_t)>;

/// Splits `text` at its line breaks and, where `width` is not 0, at the blank before a word that does not
/// fit. The widths are summed as the letters come, so that no letter has its line measured again.
std::vector<std::u32string> breakLines(std::string_view text, float width, const Advance& advance)
{
    std::vector<std::u32string> lines(1);
    float lineWidth = 0;
    std::size_t wordStart = std::u32string::npos; ///< Just after the line's last blank.
    float wordWidth = 0;                          ///< From there.
    while (!text.empty()) {
        const char32_t character = utf8::decode(utf8::take(text));
        if (character == U'\n') {
            lines.emplace_back();
            lineWidth = 0;
            wordStart = std::u32string::npos;
            continue;
        }
        std::u32string& line = lines.back();
        line += character;
        const float letterWidth = advance(character);
        lineWidth += letterWidth;
        wordWidth = character == U' ' ? 0 : wordWidth + letterWidth;
        if (character == U' ')
            wordStart = line.size();
        if (width > 0 && character != U' ' && wordStart != std::u32string::npos && lineWidth > width) {
            std::u32string word = line.substr(wordStart);
            line.resize(wordStart - 1);
            lines.push_back(std::move(word));
            lineWidth = wordWidth;
            wordStart = std::u32string::npos;
        }
    }
    return lines;
}

bool exceeds(Size size, Size limit)
{
    return (limit.width > 0 && size.width > limit.width) || (limit.height > 0 && size.height > limit.height);
}

} // namespace

Text::Text(Stage& stage, std::string_view text, const TextStyle& style)
    : Chainable(stage), text_(text), style_(style)
{
    layOut();
}

void Text::setText(std::string_view text)
{
    if (text == text_)
        return;
    text_ = text;
    layOut();
}

void Text::layOut()
{
    layOutAt(style_.size);
    while (exceeds(size(), style_.fit) && shownSize_ > kSmallestSize)
        layOutAt(shownSize_ - 1);
}

void Text::layOutAt(float size)
{
    const auto advance = [&](char32_t character) {
        return stage().graphics().advance(style_.font, character) * size;
    };
    const auto measure = [&](std::u32string_view line) {
        float width = 0;
        for (const char32_t character : line)
            width += advance(character);
        return width;
    };

    const std::vector<std::u32string> lines = breakLines(text_, style_.wrapWidth, advance);
    float width = 0;
    for (const auto& line : lines)
        width = std::max(width, measure(line));

    letters_.clear();
    Vec2 pen{0, size / 2};
    for (const auto& line : lines) {
        pen.x = style_.align == Align::Left ? 0 : (width - measure(line)) / 2;
        for (const char32_t character : line) {
            letters_.push_back({character, pen});
            pen.x += advance(character);
        }
        pen.y += size * kLineSpacing;
    }
    shownSize_ = size;
    setSize({width, size + static_cast<float>(lines.size() - 1) * size * kLineSpacing});
}

void Text::draw(const Painter& painter) const
{
    // The game's font leaves its last row and column blank; half of that goes to each side.
    const float fontPixel = shownSize_ * kFontPixel;
    const Vec2 shift = style_.font == Font::Game ? Vec2{fontPixel / 2, fontPixel / 2} : Vec2{};
    drawLetters(painter, shift + Vec2{fontPixel, fontPixel}, style_.shadow);
    // The outline's copies overlap, so each must fade faster than the letters do.
    const Color outline = style_.outline.withAlpha(style_.outline.a * painter.tint.a);
    for (const Vec2 neighbour : kNeighbours)
        drawLetters(painter, shift + neighbour * fontPixel, outline);
    drawLetters(painter, shift, style_.underlay);
    drawLetters(painter, shift, style_.color);
}

void Text::drawLetters(const Painter& painter, Vec2 shift, Color color) const
{
    if (color.a <= 0)
        return;
    const auto pixelSize = static_cast<int>(std::lround(shownSize_ * painter.toPixels.scale().y));
    if (pixelSize < 1)
        return;
    const Rect box = localBounds();
    for (const Letter& letter : letters_) {
        const Glyph& glyph = painter.graphics.glyph(style_.font, pixelSize, letter.character);
        if (!glyph.texture)
            continue;
        // A glyph is copied pixel for pixel, which is what keeps it sharp.
        const Vec2 pen = painter.toPixels.apply(Vec2{box.left, box.top} + letter.pen + shift);
        const Painter atPen{
            painter.graphics, {.origin = {std::round(pen.x), std::round(pen.y)}}, painter.tint};
        atPen.picture(*glyph.texture, glyph.source, glyph.box, color);
    }
}

std::optional<Appearance> Text::appearance() const
{
    return Appearance{.text = text_, .fill = style_.color};
}

} // namespace engine
