/*
 * Builds a modal box from an alert's title, message and button labels, and passes the player's
 * choice to the alert's handler. The texts are added first at a provisional box size, because
 * their measured widths decide the final one; the frame is then resized and the buttons are spread
 * over its width. A button press and the back action both end in `answer`, the one with a number,
 * the other with none.
 */
#include "platform/alert_dialog.h"

#include "engine/button.h"

#include <algorithm>
#include <string>

namespace platform {
namespace {

using engine::Color;

constexpr engine::Size kBoxSize{480, 250};
constexpr float kMargin = 28;
constexpr float kButtonHeight = 60;
constexpr Color kBoxColor = Color::hex(0x232338);
constexpr Color kButtonColor = Color::hex(0x383a52);
constexpr Color kOutlineColor = Color::hex(0x7d859e);

} // namespace

AlertDialog::AlertDialog(engine::Engine& engine, engine::Alert alert)
    : Overlay(engine, "alert"), alert_(std::move(alert))
{
    using engine::Font;
    using engine::TextStyle;

    engine::Rect box = engine::Rect::around(screen().centre(), kBoxSize);
    engine::Rect inside = box.grownBy(-kMargin);
    view().add<engine::Shape>(screen().bounds(), engine::kBlack.withAlpha(0.65F));
    engine::Shape& frame = view().add<engine::Shape>(box, kBoxColor).rounded(16).stroked(kOutlineColor, 2);
    const engine::Text& title =
        view()
            .add<engine::Text>(alert_.title, TextStyle{.size = 32, .font = Font::SystemBold})
            .at(screen().cx, inside.top + 20);
    const engine::Text& message =
        view()
            .add<engine::Text>(alert_.message, TextStyle{.size = 26, .font = Font::System})
            .at(screen().cx, inside.top + 76);

    // Wide enough for its longest line, as a phone's alert is, but never wider than the screen.
    const float widest = std::max(title.size().width, message.size().width) + 2 * kMargin;
    // Only the width changes, so the texts placed from the old `inside.top` still fit. Texts 600
    // wide ask for 656, and short ones keep the box at 480.
    box = engine::Rect::around(screen().centre(),
                               {std::clamp(widest, kBoxSize.width, screen().acw - kMargin), kBoxSize.height});
    inside = box.grownBy(-kMargin);
    frame.setSize(box.size());

    // One margin is added because n buttons have only n - 1 gaps. In the smallest box `inside` is
    // 424 wide, so two buttons get a pitch of 226 and a width of 198, and 198 + 28 + 198 fills it
    // exactly.
    const float pitch = (inside.width() + kMargin) / static_cast<float>(alert_.buttons.size());
    const engine::Size buttonSize{pitch - kMargin, kButtonHeight};
    engine::Vec2 place{inside.left + buttonSize.width / 2, inside.bottom - kButtonHeight / 2};
    int number = 0;
    for (const std::string& label : alert_.buttons) {
        view()
            .add<engine::Button>(buttonSize, kButtonColor, 10.0F, kOutlineColor)
            .at(place)
            .withId(label)
            .labelled(label, {.size = 26, .font = Font::SystemBold})
            .onRelease([this, button = ++number] { answer(button); });
        place.x += pitch;
    }
}

// Buttons count from 1 in the order of their labels. The dialog has to outlive `close()`, since
// `alert_` is read after it; an alert without a handler just closes.
void AlertDialog::answer(std::optional<int> button)
{
    close();
    if (alert_.onAnswer)
        alert_.onAnswer(button);
}

} // namespace platform
