#pragma once

namespace game {

/// The story has no races yet, only a notice.
enum class RaceKind { Street = 0, Story = 1, Championship = 2 };

} // namespace game
