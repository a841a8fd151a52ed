#pragma once

#include "ui/theme.h"

namespace game {

/// A framed bar that fills from the left. It starts empty.
class ProgressBar : public engine::Chainable<ProgressBar, Group> {
public:
    ProgressBar(engine::Stage& stage, float width);

    /// From 0 to 1.
    void fill(float share);

private:
    Rect track_;
    Shape* level_;
};

} // namespace game
