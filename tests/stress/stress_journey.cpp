/*
 * Gives the stress tests a game to restart, a way back to the menu and a check that the saves load
 * without complaint. goHome alternates a short wait with one action, either a tap from takeWayOut
 * or the rest of a race in driveToTheFinish, until the menu is uncovered or the game has quit.
 */
#include "stress/stress_journey.h"

#include "playtest/commands.h"
#include "services/local_profile.h"
#include "support/memory_storage.h"

#include <fstream>

namespace game {
namespace {

constexpr int kLongestRace = 10 * 60 * engine::kFramesPerSecond;
constexpr int kFramesPerGear = 45;
constexpr int kMostTapsHome = 100;
constexpr int kFramesPerTap = 20;

} // namespace

StressJourney::StressJourney()
{
    options.errors = &errors;
    options.window = {480, 270}; // quick to draw
    restart();
}

void StressJourney::goHome()
{
    for (int taps = 0; taps < kMostTapsHome; ++taps) {
        // Waits first, so that the last tap can take effect before the screen is judged. A round
        // that finds no way out just leads to another wait.
        game().step(kFramesPerTap);
        const bool uncovered = game().overlay().empty();
        if (game().quit() || (uncovered && game().scene() == scene::kMenu))
            return;
        if (uncovered && state().race.gameActive)
            driveToTheFinish();
        else
            takeWayOut();
    }
    throw std::runtime_error("no way to the menu from " + game().scene() + " " + game().overlay());
}

void StressJourney::takeWayOut()
{
    for (const std::string_view id : kWaysOut) {
        if (const auto control = game().find(id)) {
            game().tap(control->centre);
            return;
        }
    }
}

void StressJourney::driveToTheFinish()
{
    game().key("Space", true);
    for (int frames = 0; state().race.gameActive; frames += kFramesPerGear) {
        if (frames > kLongestRace)
            throw std::runtime_error("the race cannot be finished: " + runCommand(game(), "globals"));
        game().step(kFramesPerGear);
        for (const bool down : {true, false})
            game().key("Return", down);
    }
    game().key("Space", false);
}

void StressJourney::expectReadableSaves()
{
    // A copy, since a store mends what it finds.
    MemoryStorage copy;
    for (const auto& entry : std::filesystem::directory_iterator(options.dataDir))
        copy.files[entry.path().filename()] =
            (std::ostringstream() << std::ifstream(entry.path()).rdbuf()).str();

    // The game reports to the same errors, so a complaint it made earlier fails the check too.
    // What the loads return is not looked at.
    SaveStore store(copy, errors);
    for (const char* file : {"settings1.json", "settingsstable1.json", "seconddata.json", "champions1.json",
                             "championsstable1.json", "improvements1.json", "improvementsoncar1.json"})
        store.loadJson(file);
    ProfileFile(copy, errors).load();
    EXPECT_EQ(errors.str(), "");
}

} // namespace game
