/*
 * Turns a text such as "1280x720" into a size, or throws with a message that states the form and
 * the limits. The text is split at its first x, and each half must be a whole number within the
 * limits.
 */
#include "platform/window_size.h"

#include <charconv>
#include <optional>
#include <stdexcept>
#include <string>

namespace platform {
namespace {

constexpr int kShortestSide = 120;
constexpr int kLongestSide = 8192;

std::optional<float> parseSide(std::string_view text)
{
    int side = 0;
    const char* end = text.data() + text.size();
    // All of the text must be used, so "720x2" and "72 0" fail. Empty text and numbers too big for
    // an int leave `side` at 0, which the lower limit turns away.
    if (std::from_chars(text.data(), end, side).ptr != end || side < kShortestSide || side > kLongestSide)
        return std::nullopt;
    return static_cast<float>(side);
}

} // namespace

engine::Size parseWindowSize(std::string_view text)
{
    if (const std::size_t cross = text.find('x'); cross != std::string_view::npos) {
        const auto width = parseSide(text.substr(0, cross));
        const auto height = parseSide(text.substr(cross + 1));
        if (width && height)
            return {*width, *height};
    }
    throw std::runtime_error("bad window size \"" + std::string(text) + "\": give WIDTHxHEIGHT, each from " +
                             std::to_string(kShortestSide) + " to " + std::to_string(kLongestSide));
}

} // namespace platform
