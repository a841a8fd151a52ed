#pragma once

#include <string_view>

namespace engine::utf8 {

/// Takes the first character off `text`, which is not empty, and gives its bytes.
std::string_view take(std::string_view& text);

/// In characters.
std::size_t length(std::string_view text);

/// The code point of a character that `take` gave; "?" for broken bytes.
char32_t decode(std::string_view character);

} // namespace engine::utf8
