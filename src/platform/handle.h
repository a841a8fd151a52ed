#pragma once

#include <memory>

namespace platform {

/// Owns an object of a C library, and frees it with that library's function.
template <class Object>
using Handle = std::unique_ptr<Object, void (*)(Object*)>;

} // namespace platform
