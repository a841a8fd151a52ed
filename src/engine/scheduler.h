#pragma once

#include "engine/clock.h"
#include "engine/lifetime.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

using Action = std::function<void()>;

/// Something that the scheduler runs on certain frames.
struct Job {
    static constexpr int kForever = -1;

    Lifetime::Watch owner;
    Frames due;
    Frames period{1};
    int runsLeft = kForever;
    Action action;

    bool over() const { return runsLeft == 0 || owner.expired(); }
};

/// A handle on a timer, a transition or a frame listener, for ending it before its owner does.
/// Dropping the handle ends nothing.
class Task {
public:
    Task() = default;
    explicit Task(std::weak_ptr<Job> job) : job_(std::move(job)) {}

    bool running() const;
    /// Safe at any time: twice, on an empty handle, and from inside the task's own callback.
    void cancel() const;

private:
    std::weak_ptr<Job> job_;
};

/// The clock of a stage and what is due on it. The game uses it through `Scope`.
class Scheduler {
public:
    /// The parts of a frame, in the order in which they run. Within each, jobs run in the order in which
    /// they were started.
    enum class Phase { Timers, Transitions, Listeners };

    Frames now() const { return now_; }

    Task start(Phase phase, Job job);

    /// Begins the next frame. Input is delivered between this and `run`.
    void tick() { ++now_; }
    void run();

private:
    Frames now_{0};
    std::array<std::vector<std::shared_ptr<Job>>, 3> phases_;
};

} // namespace engine
