#pragma once

#include "engine/engine.h"
#include "ui/theme.h"

namespace game {

/// A phone inside a swinging arrow, above the race and the dashboard: turn me.
class TractionHint {
public:
    explicit TractionHint(engine::Engine& engine);

    void setVisible(bool visible) { group_->setVisible(visible); }
    /// The pictured phone follows the real one.
    void turnPhone(float degrees) { phone_.setRotation(phone_.rotation() + degrees); }

private:
    void moveArrowLeftRight();

    Owned<Group> group_;
    Image& arrow_;
    Image& phone_;
    int ticks_ = 0;
    float swing_ = -1; ///< Degrees a tick.
    Scope scope_;
};

} // namespace game
