// Measures the game's speed and memory beside bare SDL programs, and prints each figure beside its target.
// It fails when one is missed. Run it on a quiet machine; it takes Google Benchmark's options.

#include "bench/measurements.h"

#include <cstdlib>
#include <iostream>

int main(int argc, char** argv)
{
    // No display or sound card is needed. Set these to launch on real ones.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;

    bench::Scorecard card;
    const auto add = [&card](const char* name, auto measure, int iterations) {
        benchmark::RegisterBenchmark(name, measure, std::ref(card))
            ->Iterations(iterations)
            ->Unit(benchmark::kMillisecond);
    };
    add("raceLogic", bench::raceLogic, 30);
    add("raceFrame", bench::raceFrame, 2);
    add("launch", bench::launch, 21);
    add("decoding", bench::decoding, 11);
    add("journal", bench::journal, 11);
    add("memory", bench::memory, 1);
    add("screens", bench::screens, 11);
    add("saving", bench::saving, 21);
    add("raceEnd", bench::raceEnd, 21);

    try {
        benchmark::RunSpecifiedBenchmarks();
    } catch (const std::exception& error) {
        std::cerr << "bench: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    card.print(std::cout);
    return card.allMet() ? EXIT_SUCCESS : EXIT_FAILURE;
}
