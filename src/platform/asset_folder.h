#pragma once

#include <filesystem>

namespace platform {

/// The folder of the pictures, sounds and fonts: beside the program in a build, under `share` when it is
/// installed. Throws when there is none.
std::filesystem::path findAssetFolder();

} // namespace platform
