/*
 * Keeps jobs in one list per phase and runs those that are due, while a `Task` holds only a weak
 * link to its job.
 */
#include "engine/scheduler.h"

namespace engine {

bool Task::running() const
{
    const auto job = job_.lock();
    return job && !job->over();
}

void Task::cancel() const
{
    if (const auto job = job_.lock())
        job->runsLeft = 0;
}

Task Scheduler::start(Phase phase, Job job)
{
    auto& jobs = phases_.at(static_cast<std::size_t>(phase));
    return Task(jobs.emplace_back(std::make_shared<Job>(std::move(job))));
}

void Scheduler::run()
{
    for (auto& jobs : phases_) {
        // By index and with a fixed count, because a job may start others.
        // NOLINTNEXTLINE(modernize-loop-convert)
        for (std::size_t index = 0, count = jobs.size(); index < count; ++index) {
            Job& job = *jobs[index];
            if (job.due > now_ || job.over())
                continue;
            job.due = now_ + job.period;
            // Counted down before the action runs: a job that cancels itself sets 0, and a
            // decrement after that would give -1, which is `kForever`.
            if (job.runsLeft != Job::kForever)
                --job.runsLeft;
            job.action();
        }
        // Swept only after the loop, so that indexes hold while actions run.
        std::erase_if(jobs, [](const auto& job) { return job->over(); });
    }
}

} // namespace engine
