/*
 * Judges the collected figures together and prints them as aligned rows; an empty card counts as
 * all met.
 */
#include "bench/scorecard.h"

#include <algorithm>
#include <iomanip>
#include <ostream>

namespace bench {

bool Scorecard::allMet() const
{
    return std::ranges::all_of(figures_, &Figure::met);
}

void Scorecard::print(std::ostream& out) const
{
    out << '\n' << std::fixed << std::setprecision(2);
    for (const Figure& figure : figures_) {
        // Rounding touches the print alone: 1.504 against at most 1.5 shows as 1.50, yet is
        // MISSED.
        out << std::left << std::setw(46) << figure.name << std::right << std::setw(10) << figure.value << ' '
            << std::left << std::setw(20) << figure.unit
            << (figure.bound == Bound::AtLeast ? "at least" : "at most ") << std::right << std::setw(8)
            << figure.target << (figure.met() ? "   met\n" : "   MISSED\n");
    }
}

} // namespace bench
