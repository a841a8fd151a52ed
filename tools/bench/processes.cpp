#include "bench/child_process.h"
#include "bench/measurements.h"
#include "bench/rig.h"
#include "bench/timings.h"
#include "bench/tour.h"

namespace bench {
namespace {

using enum Scorecard::Bound;

/// In MiB. The heap's own ebb and flow: a leak of 1.3 KiB a race would exceed it.
constexpr double kNoGrowth = 0.25;

void timeLaunch(Timings& timings, const std::vector<std::string>& command)
{
    std::optional<ChildProcess> child; // outlives the timing, since its end is no part of the launch
    timings.time([&] { child.emplace(command, FIRST_FRAME_LIBRARY); });
}

/// Takes the saves past the language screen, so that the game opens on its menu.
std::filesystem::path savesOfReturningPlayer()
{
    const Rig rig(platform::Headless::Sound::Silent);
    return saveFolder();
}

} // namespace

void launch(benchmark::State& state, Scorecard& card)
{
    Timings first;
    Timings later;
    Timings bare;
    while (state.KeepRunning()) {
        timeLaunch(first, {GAME_PROGRAM, "--data-dir", freshSaveFolder()});
        timeLaunch(later, {GAME_PROGRAM, "--data-dir", savesOfReturningPlayer()});
        timeLaunch(bare, {BARE_WINDOW_PROGRAM});
    }

    state.counters = {{"first_ms", first.median()}, {"later_ms", later.median()}, {"bare_ms", bare.median()}};
    card.add({"Launch, the first time", first.median() / bare.median(), "x the bare window", AtMost, 1.5});
    card.add({"Launch, with saves", later.median() / bare.median(), "x the bare window", AtMost, 1.5});
}

void memory(benchmark::State& state, Scorecard& card)
{
    while (state.KeepRunning()) {
        const double bare = ChildProcess({BARE_WINDOW_PROGRAM}, FIRST_FRAME_LIBRARY).peakResident();
        ChildProcess tour({TOUR_PROGRAM});
        const double peak = tour.peakResident();
        tour.runToNextStop();
        const double before = tour.allocated();
        tour.runToNextStop();
        const double growth = tour.allocated() - before;

        state.counters = {{"game_MiB", peak}, {"bare_MiB", bare}, {"after_races_MiB", tour.peakResident()}};
        card.add({"Peak memory, every screen shown", peak - bare, "MiB above the bare", AtMost, 64});
        card.add(
            {"Growth over " + std::to_string(kMeasuredRaces) + " races", growth, "MiB", AtMost, kNoGrowth});
    }
}

} // namespace bench
