#pragma once

#include "modules/context.h"

#include <memory>
#include <string_view>

namespace game {

/// Loads the screen of this name. Throws `std::invalid_argument` when there is none.
std::unique_ptr<engine::Scene> loadScene(std::string_view name, Context& context);

/// For tools: the name of every screen.
std::vector<std::string_view> sceneNames();

} // namespace game
