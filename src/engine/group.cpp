/*
 * Keeps the owning list and each child's parent pointer in step.
 */
#include "engine/group.h"

#include <algorithm>

namespace engine {

void Group::adopt(std::unique_ptr<Node> child)
{
    child->parent_ = this;
    children_.push_back(std::move(child));
}

std::unique_ptr<Node> Group::release(Node& child)
{
    const auto place = std::ranges::find(children_, &child, [](const auto& held) { return held.get(); });
    // Moved out before the erase, which would otherwise destroy the object.
    auto released = std::move(*place);
    children_.erase(place);
    released->parent_ = nullptr;
    return released;
}

} // namespace engine
