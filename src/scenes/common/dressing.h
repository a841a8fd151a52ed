#pragma once

#include "engine/random.h"
#include "ui/theme.h"

#include <string_view>

/// What the screens on the way to a race are dressed with.
namespace game {

/// One of the five views of the city.
Image& addRandomBackground(Group& group, engine::Random& random);

/// A portrait that springs from half to full size. It grows from `foot`, the middle of its flat lower edge,
/// which belongs on the edge of a panel.
Image& addGrowingPortrait(Group& group, Scope& scope, std::string_view portrait, Size size, Vec2 foot);

/// Where panels go: the screen less a margin, but no wider than the eye takes in at once.
Rect panelArea(const ScreenMetrics& screen);

} // namespace game
