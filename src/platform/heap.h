#pragma once

namespace platform {

/// Hands the large blocks of memory that decoding leaves behind (a picture's pixels, a sound's samples) back
/// to the system when they are freed, so that they leave no holes in the heap. Called once, at the start.
void returnLargeBlocksToTheSystem();

} // namespace platform
