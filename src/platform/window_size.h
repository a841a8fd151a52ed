#pragma once

#include "engine/geometry.h"

#include <string_view>

namespace platform {

inline constexpr std::string_view kDefaultWindowSize = "1280x720";

/// Reads a size written as "1280x720". Throws when it is anything else, or of no use as a window.
engine::Size parseWindowSize(std::string_view text);

} // namespace platform
