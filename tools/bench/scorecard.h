/*
 * Collects figures in the order they are added and judges each against its own bound.
 */
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace bench {

/// The figures of a run, each beside its target.
class Scorecard {
public:
    enum class Bound { AtLeast, AtMost };
    struct Figure {
        std::string name;
        double value;
        std::string unit;
        Bound bound;
        double target;

        // The target itself counts as met under either bound; a NaN value fails both, so it is
        // reported as missed.
        bool met() const { return bound == Bound::AtLeast ? value >= target : value <= target; }
    };

    void add(Figure figure) { figures_.push_back(std::move(figure)); }
    bool allMet() const;
    void print(std::ostream& out) const;

private:
    std::vector<Figure> figures_;
};

} // namespace bench
