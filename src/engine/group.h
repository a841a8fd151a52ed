#pragma once

#include "engine/node.h"

#include <memory>
#include <span>
#include <vector>

namespace engine {

/// Objects that move, fade and go together. Later ones are drawn in front of earlier ones.
class Group : public Chainable<Group> {
public:
    using Chainable::Chainable;

    /// Makes an object in front of the others. The arguments are its constructor's, after the stage.
    template <class Kind, class... Arguments>
    Kind& add(Arguments&&... arguments)
    {
        auto node = std::make_unique<Kind>(stage(), std::forward<Arguments>(arguments)...);
        Kind& added = *node;
        adopt(std::move(node));
        return added;
    }

    std::span<const std::unique_ptr<Node>> children() const override { return children_; }

private:
    friend class Node;

    void adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> release(Node& child);

    std::vector<std::unique_ptr<Node>> children_;
};

} // namespace engine
