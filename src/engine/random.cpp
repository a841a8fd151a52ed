#include "engine/random.h"

#include <cassert>

namespace engine {

int Random::between(int lowest, int highest)
{
    assert(lowest <= highest);
    // The standard distributions differ between libraries. With 64 bits the remainder's bias is nil.
    const auto count = static_cast<std::uint64_t>(std::int64_t{highest} - lowest + 1);
    return static_cast<int>(lowest + static_cast<std::int64_t>(generator_() % count));
}

} // namespace engine
