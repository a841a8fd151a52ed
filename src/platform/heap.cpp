#include "platform/heap.h"

#include <malloc.h>

namespace platform {
namespace {

/// In bytes. A decoded picture or sound is larger; the game's own records and nodes are far smaller.
constexpr int kLargeBlock = 256 * 1024;

} // namespace

void returnLargeBlocksToTheSystem()
{
    // By default the threshold rises to the largest block freed so far, and then every later decode is
    // served from the heap, which can hold on to the pages long after the pixels are gone.
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
}

} // namespace platform
