/*
 * Turns times into jobs counted in frames and hands them to the scheduler, with a watch on the
 * scope's lifetime as their owner. A transition is a job that runs once a frame; its action, a
 * `TransitionStep`, keeps the start values and the count of steps between calls.
 */
#include "engine/scope.h"

#include "engine/node.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

Frames atLeastOneFrame(Milliseconds time)
{
    return std::max(framesFor(time), Frames{1});
}

/// One frame of a transition at each call.
class TransitionStep {
public:
    TransitionStep(Node& node, Transition transition, int steps)
        : node_(node), nodeLife_(node.watch()), to_(std::move(transition)), steps_(steps)
    {}

    void operator()()
    {
        // The job's owner is the scope, not the node, so a removed node is noticed here: the runs
        // left then do nothing, and `onComplete` is not called.
        if (nodeLife_.expired())
            return;
        if (done_ == 0) {
            position_ = node_.position();
            alpha_ = node_.alpha();
            scale_ = node_.scale().x;
        }
        const float share = to_.easing(static_cast<float>(++done_) / static_cast<float>(steps_));
        if (to_.x)
            node_.setX(std::lerp(position_.x, *to_.x, share));
        if (to_.y)
            node_.setY(std::lerp(position_.y, *to_.y, share));
        if (to_.alpha)
            node_.setAlpha(std::lerp(alpha_, *to_.alpha, share));
        if (to_.scale)
            node_.setScale(std::lerp(scale_, *to_.scale, share));
        if (done_ == steps_ && to_.onComplete)
            to_.onComplete();
    }

private:
    Node& node_;
    Lifetime::Watch nodeLife_;
    Transition to_;
    int steps_;
    int done_ = 0;
    Vec2 position_;
    float alpha_ = 1;
    float scale_ = 1;
};

} // namespace

Task Scope::after(Milliseconds delay, Action action)
{
    return repeat(1, delay, std::move(action));
}

Task Scope::repeat(int times, Milliseconds period, Action action)
{
    const Frames frames = atLeastOneFrame(period);
    return scheduler_.start(Scheduler::Phase::Timers,
                            {watch(), scheduler_.now() + frames, frames, times, std::move(action)});
}

Task Scope::eachFrame(Action action)
{
    return scheduler_.start(Scheduler::Phase::Listeners,
                            {.owner = watch(), .due = scheduler_.now(), .action = std::move(action)});
}

Task Scope::transition(Node& node, Transition transition)
{
    // One frame beyond the delay, because transitions run after timers: without it, one started by
    // a timer with no delay would take its first step in that same frame.
    const Frames due = scheduler_.now() + framesFor(transition.delay) + Frames{1};
    // Both the job's number of runs and the divisor of the share, so that the last run reaches 1:
    // 4 steps give 0.25, 0.5, 0.75 and 1 before easing.
    const auto steps = static_cast<int>(atLeastOneFrame(transition.time).count());
    return scheduler_.start(
        Scheduler::Phase::Transitions,
        {watch(), due, Frames{1}, steps, TransitionStep(node, std::move(transition), steps)});
}

} // namespace engine
