/*
 * Splits UTF-8 text into characters by their continuation bytes and decodes each one, without
 * failing on malformed input.
 */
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
    // The first byte is taken whatever it is, so a stray continuation byte still makes progress
    // and length comes to an end.
    std::size_t bytes = 1;
    while (bytes < text.size() && continues(text[bytes]))
        ++bytes;
    const std::string_view character = text.substr(0, bytes);
    text.remove_prefix(bytes);
    return character;
}

std::size_t length(std::string_view text)
{
    std::size_t count = 0;
    for (; !text.empty(); ++count)
        take(text);
    return count;
}

char32_t decode(std::string_view character)
{
    const auto lead = static_cast<unsigned char>(character.front());
    const auto bytes = static_cast<std::size_t>(std::countl_one(lead));
    if (bytes == 0)
        return lead;
    if (bytes < 2 || bytes > 4 || bytes != character.size())
        return U'?';
    // Keeps the lead byte's payload: for C3 A9, bytes is 2, the mask 1F leaves 3, and 3 << 6 | 29
    // gives E9.
    char32_t code = lead & (0x7fU >> bytes);
    for (const char byte : character.substr(1))
        code = code << 6U | (static_cast<unsigned char>(byte) & 0x3fU);
    return code;
}

} // namespace engine::utf8
