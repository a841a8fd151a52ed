#pragma once

#include "engine/node.h"

#include <optional>
#include <vector>

namespace engine {

/// Follows every finger on a stage and decides which object hears of it.
///
/// A finger that no object holds is offered to the objects under it, front to back, until one takes it.
class TouchRouter {
public:
    explicit TouchRouter(Node& root) : root_(root) {}

    /// A finger that was never seen to come down is ignored.
    void deliver(int finger, TouchPhase phase, Vec2 position);
    /// Puts a finger on the middle of the control with this role, if one is showing, or lifts it again.
    void holdControl(ControlRole role, bool down);
    void wheel(Vec2 position, float distance);
    void cancelAll();

private:
    /// An object that may be removed while it is being kept.
    struct Target {
        Node* node = nullptr;
        Lifetime::Watch life;

        Node* get() const { return life.expired() ? nullptr : node; }
    };
    struct Finger {
        Touch last;
        Target holder;
    };

    std::vector<Target> under(Vec2 point) const;
    std::vector<Finger>::iterator findFinger(int finger);
    std::optional<Finger> takeFinger(int finger);
    Target offer(const Touch& touch) const;
    static Target follow(const Target& holder, const Touch& touch);

    Node& root_;
    std::vector<Finger> fingers_;
};

} // namespace engine
