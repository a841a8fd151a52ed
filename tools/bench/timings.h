#pragma once

#include <algorithm>
#include <chrono>
#include <numeric>
#include <vector>

namespace bench {

/// How long something took by the wall clock, each time that it was done. Every figure is in milliseconds.
class Timings {
public:
    template <class Work>
    void time(Work work)
    {
        const auto start = std::chrono::steady_clock::now();
        work();
        const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
        samples_.push_back(taken.count());
    }

    /// A time taken by something that was known only afterwards to be worth counting.
    void add(double milliseconds) { samples_.push_back(milliseconds); }

    double total() const { return std::reduce(samples_.begin(), samples_.end()); }
    double mean() const { return total() / static_cast<double>(samples_.size()); }
    double longest() const { return std::ranges::max(samples_); }
    double median() const
    {
        std::vector<double> sorted = samples_;
        std::ranges::sort(sorted);
        return sorted.at(sorted.size() / 2);
    }

private:
    std::vector<double> samples_;
};

} // namespace bench
