#pragma once

#include "engine/overlay.h"
#include "ui/theme.h"

#include <string_view>

namespace game {

/// A service's own screen: a picture that hides the game, under a title bar with a close button.
class ServiceOverlay : public engine::Overlay {
protected:
    ServiceOverlay(engine::Engine& engine, std::string_view name, std::string_view title,
                   std::string_view background = {});

    /// Lies behind the title bar.
    Group& body() const { return body_; }
    /// What the title bar leaves of the screen.
    Rect room() const;

private:
    Group& body_;
};

} // namespace game
