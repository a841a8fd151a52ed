/*
 * Turns finger events into calls on a tree of nodes. deliver takes the finger off the list, passes
 * the event to its holder through follow or, with no holder yet, to the nodes under the point
 * through offer, and stores the finger again with the resulting holder unless it has lifted.
 * holdControl sends made-up fingers down the same path, while wheel asks the nodes under a point
 * and leaves the list alone.
 */
#include "engine/touch_router.h"

#include "engine/group.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

/// Calls `visit` with every shown object that `point` (in the parent's coordinates) lies on, front to back.
template <class Visit>
void forEachUnder(Node& node, Vec2 point, const Visit& visit)
{
    // A faded-out node hides its whole subtree from touches, not just itself.
    if (node.alpha() <= 0)
        return;
    const Vec2 local = node.toParent().undo(point);
    const Rect box = node.localBounds();
    const bool inside = !box.empty() && box.contains(local);
    // Without clipping the walk goes on, since children may lie outside their parent's box.
    if (node.clips() && !inside)
        return;
    const auto children = node.children();
    // Later children lie in front, so they are visited first, and the node itself comes after them
    // all.
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        forEachUnder(**child, local, visit);
    if (inside)
        visit(node);
}

const Node* findControl(const Node& node, ControlRole role)
{
    if (node.alpha() <= 0)
        return nullptr;
    if (node.role() == role)
        return &node;
    for (const auto& child : node.children()) {
        if (const Node* found = findControl(*child, role))
            return found;
    }
    return nullptr;
}

Touch inPhase(Touch touch, TouchPhase phase)
{
    touch.phase = phase;
    return touch;
}

} // namespace

void TouchRouter::deliver(int finger, TouchPhase phase, Vec2 position)
{
    // The finger is off the list while handlers run, so whatever they do cannot disturb it.
    std::optional<Finger> known = takeFinger(finger);
    if (phase == TouchPhase::Began) {
        // A finger that comes down twice has its first touch cancelled, so the old holder is not
        // left waiting for a lift.
        if (known)
            follow(known->holder, inPhase(known->last, TouchPhase::Cancelled));
        known = Finger{.last = {.start = position}};
    }
    if (!known)
        return;

    const Touch touch{finger, phase, position, known->last.start};
    // Tests node, not get(): a finger whose holder has been removed stays bound to it and is not
    // offered to others. A finger that nobody holds is offered afresh at each event.
    const Target holder = known->holder.node ? follow(known->holder, touch) : offer(touch);
    if (!touch.lifted())
        fingers_.push_back({touch, holder});
}

void TouchRouter::holdControl(ControlRole role, bool down)
{
    // Throttle, with value 1, becomes finger -1.
    const int finger = -static_cast<int>(role); // real fingers are not negative
    if (down) {
        if (const Node* control = findControl(root_, role))
            deliver(finger, TouchPhase::Began, control->toStage().apply(control->localBounds().centre()));
    } else if (const auto known = findFinger(finger); known != fingers_.end()) {
        // Lifts where the finger was last seen, so this works even if the control has since moved
        // or gone.
        deliver(finger, TouchPhase::Ended, known->last.position);
    }
}

void TouchRouter::wheel(Vec2 position, float distance)
{
    for (const Target& target : under(position)) {
        if (target.node->wheel(distance))
            return;
    }
}

void TouchRouter::cancelAll()
{
    // The list is emptied before the first handler runs, so a handler that calls back in finds no
    // fingers.
    for (const Finger& finger : std::exchange(fingers_, {}))
        follow(finger.holder, inPhase(finger.last, TouchPhase::Cancelled));
}

std::vector<TouchRouter::Target> TouchRouter::under(Vec2 point) const
{
    std::vector<Target> targets;
    // Collects first and calls no handler during the walk, so a handler cannot change the tree
    // under it; the watch tells later whether a node still exists.
    forEachUnder(root_, point, [&](Node& node) { targets.push_back({&node, node.watch()}); });
    return targets;
}

std::vector<TouchRouter::Finger>::iterator TouchRouter::findFinger(int finger)
{
    return std::ranges::find_if(fingers_,
                                [finger](const Finger& known) { return known.last.finger == finger; });
}

std::optional<TouchRouter::Finger> TouchRouter::takeFinger(int finger)
{
    const auto place = findFinger(finger);
    if (place == fingers_.end())
        return std::nullopt;
    Finger taken = *place;
    fingers_.erase(place);
    return taken;
}

TouchRouter::Target TouchRouter::offer(const Touch& touch) const
{
    for (const Target& target : under(touch.position)) {
        const TouchReply reply = target.get() ? target.node->touch(touch) : TouchReply::Pass;
        if (reply == TouchReply::Hold)
            return target;
        if (reply == TouchReply::Consume)
            break;
    }
    return {};
}

TouchRouter::Target TouchRouter::follow(const Target& holder, const Touch& touch)
{
    Node* node = holder.get();
    if (!node)
        return holder;
    // Asks the enclosing groups from the innermost outwards. A cancelled touch cannot be taken
    // over.
    for (Group* group = node->parent(); group && touch.phase != TouchPhase::Cancelled;
         group = group->parent()) {
        if (!group->takesOver(touch))
            continue;
        Target heir{group, group->watch()};
        node->touch(inPhase(touch, TouchPhase::Cancelled));
        // The group gets its own Began at the present position, though start still tells where the
        // finger first came down. If this event is the lift, the lift follows at once.
        group->touch(inPhase(touch, TouchPhase::Began));
        if (touch.lifted())
            group->touch(touch);
        return heir;
    }
    node->touch(touch);
    return holder;
}

} // namespace engine
