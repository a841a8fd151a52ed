#pragma once

#include "engine/node.h"

#include <utility>

namespace engine {

/// Keeps an object on the stage: it is removed when this handle is dropped, reset or given another.
/// The handle reads as empty once the object is gone, by whatever means.
template <class Kind>
class Owned {
public:
    Owned() = default;
    explicit Owned(Kind& node) : node_(&node), life_(node.watch()) {}
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    ~Owned() { reset(); }

    void reset()
    {
        if (*this)
            node_->remove();
    }
    void reset(Kind& node)
    {
        reset();
        node_ = &node;
        life_ = node.watch();
    }
    /// Leaves the object to its group.
    void release() { life_.reset(); }

    explicit operator bool() const { return !life_.expired(); }
    Kind& operator*() const { return *node_; }
    Kind* operator->() const { return node_; }

private:
    Kind* node_ = nullptr;
    Lifetime::Watch life_;
};

} // namespace engine
