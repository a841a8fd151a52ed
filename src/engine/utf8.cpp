#include "engine/utf8.h"

#include <bit>

namespace engine::utf8 {
namespace {

bool continues(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xc0U) == 0x80U;
}

} // namespace

std::string_view take(std::string_view& text)
{
    std::size_t length = 1;
    while (length < text.size() && continues(text[length]))
        ++length;
    const std::string_view character = text.substr(0, length);
    text.remove_prefix(length);
    return character;
}

char32_t decode(std::string_view character)
{
    const auto lead = static_cast<unsigned char>(character.front());
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0)
        return lead;
    if (length < 2 || length > 4 || length != character.size())
        return U'?';
    char32_t code = lead & (0x7fU >> length);
    for (const char byte : character.substr(1))
        code = code << 6U | (static_cast<unsigned char>(byte) & 0x3fU);
    return code;
}

} // namespace engine::utf8
