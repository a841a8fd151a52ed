#pragma once

#include <algorithm>
#include <limits>

namespace game {

/// A count with a gain added. It stops at the largest value, which a save file or the cloud can bring.
constexpr int raised(int count, int gain)
{
    return count + std::min(gain, std::numeric_limits<int>::max() - count);
}

} // namespace game
