#pragma once

#include <string_view>

namespace game {

class RecordFields;

/// The file that a record lives in.
///
/// A record is a struct that names its file in `kFile`, gives its start values in `defaults()` and lays
/// itself out in that file in `mapFields()`. Only the save store needs the three.
struct SaveFile {
    enum class Kind {
        Progress,  ///< The player's: written from the defaults only when it is missing.
        Reference, ///< The build's: written from the defaults at every start.
    };

    std::string_view name;
    Kind kind;
};

} // namespace game
