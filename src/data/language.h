/*
 * Numbers the languages, with zero kept for no choice yet.
 */
#pragma once

namespace game {

enum class Language { NotChosen = 0, Greek = 1, English = 2 };

} // namespace game
