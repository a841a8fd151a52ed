#pragma once

#include "data/shared_state.h"
#include "ui/theme.h"

namespace game {

/// A panel with a square of shades and a bar of hues. It reports to nobody: each touch writes the colour into
/// `picked`, which keeps what it held until then.
///
/// Its origin is the centre of the square, and every measure is a multiple of the square's side.
class ColorPicker : public engine::Chainable<ColorPicker, Group> {
public:
    ColorPicker(engine::Stage& stage, SharedState::PickedColor& picked);

    /// The width of a column at the screen's left edge that holds the picker with equal margins.
    static float columnWidth(const ScreenMetrics& screen);

    /// Puts the markers on `start` and slides into the screen's lower left corner.
    void show(Color start = engine::kRed);

private:
    void addPanel();
    void addSquare();
    void addHueBar();

    engine::TouchReply onSquareTouch(const engine::Touch& touch);
    engine::TouchReply onHueBarTouch(const engine::Touch& touch);
    /// The point of the square nearest to the finger, in shares of its side. The bar is as high.
    Vec2 placeOf(const engine::Touch& touch) const;

    void placeFromColor(Color color);
    void moveCursor(Vec2 place);
    void moveBarNode(float place);
    void takeHue(float place);
    void updatePickedColor();

    SharedState::PickedColor& picked_;
    float side_;
    Color hue_ = engine::kRed;
    Vec2 cursorPlace_;
    float pickedAlpha_ = 1; ///< The start colour's: there is no control for it.
    bool squareTouched_ = false;
    bool barTouched_ = false;
    Shape* square_ = nullptr;
    Shape* cursor_ = nullptr;
    Shape* barNode_ = nullptr; ///< The marker on the hue bar.
    Scope scope_;
};

} // namespace game
