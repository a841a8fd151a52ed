#pragma once

#include "modules/race/birds.h"
#include "modules/race/dashboard.h"
#include "modules/race/scenery.h"
#include "modules/race/start_lights.h"
#include "modules/result_panel.h"

namespace game {

/// One race, from the grid to the result panel: it builds everything, runs the countdown, scrolls the road,
/// decides the winner and books the outcome. Dropping it tears the race down.
class RaceDriver {
public:
    /// Builds the race into `view`. `onStart` is called at the green light or a false start, after which the
    /// result panel is the only way out.
    RaceDriver(Context& context, Group& view, Action onStart);

    /// Sets the race going.
    void fireup();

    /// This race was the last of its championship.
    bool lastOfChampionship() const { return setup_.progress.current().isLastRace(); }

private:
    void letracestartFunction() { state_.race.starttherace = true; }
    void stepStartLights();
    /// Watches for a false start, which `wrongStartLose` books after a short run.
    void wrongStartEnable();
    void wrongStartLose();
    void start();
    void greenLight();
    void launchHeroWhenAllowed();
    void launchHero();

    void enterFrameBG();
    void moveBg();
    void followNitro();
    void nitroShake(float side);

    void finish();
    void endRace(bool won);
    void bookChampionshipRace(bool won);
    void showResult() { panel_.raceCompleteShowItems(*dashboardGroup_); }

    Context& context_;
    SharedState& state_;
    Group& view_;
    Action onStart_;
    const RaceSetup setup_;

    // Built in the order of drawing. `pace_` reads the last opponent's power before `enemy_` replaces it.
    // The gulls peck on the road behind the race number and the tutorial, and fly up in front of the
    // lights, which meet neither of those.
    Owned<Group> dashboardGroup_;
    RaceSounds sounds_;
    RaceTexts texts_;
    OpponentPace pace_;
    Scenery scenery_;
    HeroCar hero_;
    EnemyCar enemy_;
    StartLights lights_;
    Birds birds_;
    Group& briefing_;
    Dashboard dashboard_;
    ResultPanel panel_;

    engine::Task falseStartWatch_;
    engine::Task launchPoll_;
    engine::Task shake_;
    Scope scope_;
};

} // namespace game
