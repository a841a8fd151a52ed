#include "bench/bare_scenery.h"
#include "bench/measurements.h"
#include "bench/rig.h"
#include "bench/timings.h"
#include "data/cardata.h"
#include "data/champdata.h"
#include "data/imprdataoncar.h"
#include "data/seconddata.h"
#include "scenes/scene_names.h"
#include "scenes/scene_table.h"

namespace bench {
namespace {

using enum Scorecard::Bound;
using enum platform::Headless::Sound;

constexpr double kFrameMs = engine::ExactMilliseconds(engine::Frames{1}).count();

using TimingsByScene = std::map<std::string_view, Timings>;

/// Times the frame that drops one screen, builds the next and starts its music.
void buildEveryScreen(Rig& rig, TimingsByScene& timings)
{
    // Backwards, or a screen that passes on to the race would have loaded its pictures for it.
    std::vector<std::string_view> scenes = game::sceneNames();
    std::ranges::reverse(scenes);
    for (const std::string_view scene : scenes) {
        rig.ask(scene);
        timings[scene].time([&] { rig.step(); });
        rig.show();
    }
}

/// Presses a control once it stands still and lifts the finger. Gives the frame in which it is lifted,
/// which the game's buttons act on, to `release`.
void press(Rig& rig, std::string_view id, const Rig::Frame& release = {})
{
    const engine::Vec2 centre = rig.game().waitUntilStill(id);
    rig.game().down(1, centre);
    rig.step();
    rig.game().up(1, centre);
    if (release)
        release();
    else
        rig.step();
}

const TimingsByScene::value_type& slowest(const TimingsByScene& timings)
{
    return *std::ranges::max_element(timings, {}, [](const auto& entry) { return entry.second.median(); });
}

} // namespace

void raceLogic(benchmark::State& state, Scorecard& card)
{
    Rig rig(Silent);
    Timings frames;
    while (state.KeepRunning())
        rig.race([&] { frames.time([&] { rig.step(); }); });

    state.counters = {{"frame_us", frames.mean() * 1000}, {"longest_ms", frames.longest()}};
    card.add({"Race logic", kFrameMs / frames.mean(), "x real time", AtLeast, 500});
}

void raceFrame(benchmark::State& state, Scorecard& card)
{
    Rig rig(Mixed);
    rig.show();
    BareScenery scenery(rig.renderer());
    Timings game;
    Timings bare;
    while (state.KeepRunning()) {
        // In turns, so that whatever else the machine is doing weighs on both alike.
        rig.race([&] {
            game.time([&] {
                rig.step();
                rig.show();
            });
            scenery.follow(rig.game().engine());
            bare.time([&] { scenery.show(); });
        });
    }

    state.counters = {{"game_ms", game.mean()}, {"bare_ms", bare.mean()}, {"longest_ms", game.longest()}};
    card.add({"Race frame at 1280x720", game.mean() / bare.mean(), "x the bare loop", AtMost, 1.5});
}

void screens(benchmark::State& state, Scorecard& card)
{
    Rig rig(Mixed);
    TimingsByScene first;
    TimingsByScene again;
    buildEveryScreen(rig, first);
    while (state.KeepRunning())
        buildEveryScreen(rig, again);

    const auto& [scene, timings] = slowest(again);
    state.counters = {{"slowest_ms", timings.median()}, {"slowest_first_ms", slowest(first).second.median()}};
    card.add(
        {"Building again: " + std::string(scene), timings.median(), "ms (the slowest)", AtMost, kFrameMs});
}

void saving(benchmark::State& state, Scorecard& card)
{
    Rig rig(Silent);
    game::SaveStore& saves = rig.game().saves();
    saves.changeRecord<game::PlayerRecord>([](game::PlayerRecord& player) { player.coins = 1'000'000; });
    Timings purchases;
    int car = 1;
    while (state.KeepRunning()) {
        // A car that has no part yet, so that the first level can be bought.
        saves.changeRecord<game::CarList>([&car](game::CarList& cars) { cars.choose(++car); });
        rig.ask(game::scene::kWorkshop);
        press(rig, "improveturbo");
        press(rig, "1");
        press(rig, "buypart", [&] { purchases.time([&] { rig.step(); }); });
    }
    if (saves.loadRecord<game::FittedParts>().fittedLevel(game::PartKind::Turbo, car) != 1)
        throw std::runtime_error("the part was never bought");

    state.counters = {{"purchase_ms", purchases.median()}, {"longest_ms", purchases.longest()}};
    // Of all that the player does, this saves the most: the fitted parts, the coins and the car, as one.
    card.add({"Buying a part, saved", purchases.median(), "ms for its frame", AtMost, kFrameMs});
}

void raceEnd(benchmark::State& state, Scorecard& card)
{
    Rig rig(Silent);
    game::SaveStore& saves = rig.game().saves();
    saves.changeRecord<game::CarList>([](game::CarList& cars) { cars.driven().hpower = 600; });
    const game::SharedState::Race& race = rig.game().state().race;
    Timings ends;
    while (state.KeepRunning()) {
        // The end of a championship's last race saves the most of any race: the prize and the championship,
        // as one.
        saves.changeRecord<game::ChampionshipProgress>([](game::ChampionshipProgress& progress) {
            progress.current().activated = true;
            progress.current().currentrace = progress.current().maxraces;
        });
        rig.game().state().setup.racekind = game::RaceKind::Championship;
        rig.race([&] {
            const bool running = race.gameActive;
            const auto start = std::chrono::steady_clock::now();
            rig.step();
            const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
            if (running && !race.gameActive)
                ends.add(taken.count());
        });
        rig.settle();
    }
    const int badge = saves.loadRecord<game::PlayerRecord>().driving.badge();
    if (!saves.loadRecord<game::ChampionshipProgress>().current().badge[badge])
        throw std::runtime_error("the championship was never won");

    state.counters = {{"end_ms", ends.median()}, {"longest_ms", ends.longest()}};
    card.add({"Ending a race, saved", ends.median(), "ms for its frame", AtMost, kFrameMs});
}

} // namespace bench
