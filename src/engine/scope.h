#pragma once

#include "engine/easing.h"
#include "engine/scheduler.h"

#include <optional>
#include <utility>

namespace engine {

class Node;

/// Where a transition takes an object. What is not named stays as it is.
struct Transition {
    Milliseconds time{0};
    Milliseconds delay{0};
    std::optional<float> x;
    std::optional<float> y;
    std::optional<float> alpha;
    std::optional<float> scale;
    Easing easing = easing::linear;
    Action onComplete;
};

/// The owner of timers, transitions, frame listeners and callbacks: they all end when it does.
///
/// A class keeps one as a member and may then capture `this` freely.
class Scope {
public:
    explicit Scope(Scheduler& scheduler) : scheduler_(scheduler) {}

    /// Runs `action` once, on the next frame at the earliest.
    Task after(Milliseconds delay, Action action);
    /// Runs `action` again and again, at most once a frame.
    Task every(Milliseconds period, Action action)
    {
        return repeat(Job::kForever, period, std::move(action));
    }
    Task repeat(int times, Milliseconds period, Action action);
    /// Runs `action` in every frame, after the timers and the transitions.
    Task eachFrame(Action action);
    /// Moves `node` from where it is when the delay is over. Also ends, silently, when `node` is removed.
    Task transition(Node& node, Transition transition);

    /// Wraps a callback that is handed to someone who may outlive this scope: it then does nothing.
    template <class Callback>
    auto guard(Callback callback) const
    {
        return [owner = watch(), callback = std::move(callback)](auto&&... arguments) {
            if (!owner.expired())
                callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

    /// Ends everything started so far.
    void cancelAll() { lifetime_.renew(); }
    Lifetime::Watch watch() const { return lifetime_.watch(); }

private:
    Scheduler& scheduler_;
    Lifetime lifetime_;
};

} // namespace engine
