#pragma once

#include "modules/race/controls.h"
#include "modules/race/enemy_car.h"
#include "modules/race/engine_sound_clock.h"
#include "modules/race/hero_car.h"
#include "modules/race/instruments.h"
#include "modules/race/opponent_pace.h"
#include "modules/race/race_texts.h"

namespace game {

/// The driver's seat. It passes the player's touches to the driving model, keeps that model and the
/// opponent's pace ticking, and has the cars, the sounds and the chat answer to what they do.
///
/// Dropping it clears the race's values in the shared state, but for those that carry into the next race.
class Dashboard {
public:
    /// The parts of the race that the dashboard works.
    struct Race {
        const RaceSetup& setup;
        HeroCar& hero;
        EnemyCar& enemy;
        OpponentPace& pace;
        RaceSounds& sounds;
        RaceTexts& texts;
    };

    Dashboard(Context& context, const Race& race, Group& dashboardGroup);
    Dashboard(const Dashboard&) = delete;
    Dashboard& operator=(const Dashboard&) = delete;
    ~Dashboard();

    /// Sets up the race's limits, starts the engine idling and brings the instruments to life.
    void showonscreen();
    /// At the green light: starts the opponent's gear changes and its watch on the player.
    void enemyAI();
    /// At the player's launch: speed, distance and boost start to build.
    void triggerkmniddle();

private:
    void gearShifterControl();
    void gasPedalControl();
    void gasPedalReleased();
    void enableNitroFunction();

    void startRevTick();
    void tickRevs();
    void upshift();
    void enemyAccelerate();
    void controlRaceChatBubble();
    void refresh();

    SharedState& state_;
    engine::Random& random_;
    Race race_;
    Group& group_;
    Owned<Group> shiftReadouts_;
    DrivingModel model_;
    NitroBottle nitro_;
    EngineSoundClock soundClock_;
    Instruments instruments_;
    Controls controls_;
    bool chatting_ = false;

    engine::Task getFirstRaction_; ///< Counts the start reaction.
    engine::Task startFirstEngineSound_;
    engine::Task revTick_;
    engine::Task nitroTick_;
    engine::Task enemyAdvance_;
    Scope scope_;
};

} // namespace game
