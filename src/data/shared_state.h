#pragma once

#include "data/career.h"
#include "data/coins.h"
#include "data/driving_options.h"
#include "data/numbered.h"
#include "data/part_kind.h"
#include "data/race_kind.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>

namespace game {

/// The pot while no street series is under way.
inline constexpr Coins kRestingPot = 5;

/// The result panel's answer.
enum class AfterRace { Undecided = 0, Next = 1, Garage = 2, Workshop = 3, RaceKinds = 4 };

/// How the race is going for the player, as the chat bubbles tell it.
enum class ChatMood { None = 0, Good = 1, Bad = 2 };

/// What screens hand to each other. It lives for the run and is never saved. Some of a race's values carry
/// into the next race on purpose.
struct SharedState {
    /// Which race is to be run.
    struct Setup {
        RaceKind racekind = RaceKind::Street;
        int testcarid = 1;       ///< The car drawn as the street opponent.
        int chosencartorace = 0; ///< The opponent's car in the race being built, of either kind.
    } setup;

    /// A run of wins and the coins riding on it.
    struct Series {
        int kontranumber = 1;            ///< Races won in a row, plus one. A "kontra" is a drag race.
        Coins racebasebet = kRestingPot; ///< The pot for the next street race.
        Coins originalracebasebet = 0;   ///< What stopping now would pay.
        int enemystronger = 0;           ///< Horsepower added to the street opponent.

        /// A pot above its resting amount was won and has not been paid out.
        bool goesOn() const { return racebasebet > kRestingPot; }

        /// The player leaves the series. The count of wins runs on until a loss.
        void stop()
        {
            enemystronger = 0;
            racebasebet = kRestingPot;
        }
    } series;

    /// How the last race ended.
    struct Outcome {
        bool racewon = true;
        bool falsestart = false;
        AfterRace racecompletePhase = AfterRace::Undecided;
        int adscounter = 0; ///< Results shown since the last interstitial.
    } outcome;

    /// What has been earned in this run.
    struct Achievements {
        bool firstwinachievement = false;
        bool firstloseachievement = false;
        /// By badge, then by championship.
        Numbered<Numbered<bool, kChampionshipCount>, kBadgeCount> championachievementStatus;
    } achievements;

    /// How far the race has come.
    struct Race {
        bool starttherace = false; ///< The countdown may run.
        bool racestarted = false;  ///< The light has turned green, or the player has jumped it.
        bool gameActive = false;   ///< From then until the finish.
        bool gaspressedonce = false;
        double scrollingSpeed = 0; ///< Of the road, in content units a frame.
        double countdistance = 0;  ///< Metres run.
        ChatMood racestatus = ChatMood::None;

        static constexpr double spinspeed = 0.1; ///< Both cars' base step a tick.
    } race;

    /// The player's car.
    struct Hero {
        int gearboxspeed = 0;     ///< The gear; 0 is neutral.
        double heropower = 0;     ///< Horsepower a kilogram.
        double tyrespinextra = 0; ///< Extra turn of the wheels.
    } hero;

    /// The opponent's car.
    struct Enemy {
        double enemypower = 0;          ///< Horsepower a kilogram.
        double shiftchangeEnemy = 0.1;  ///< Its step a tick: it gains when this is positive.
        double fastslowEnemy = 0.1;     ///< The part of that step which grows through the race.
        double tyrespinextraENEMY = 0;  ///< Extra turn of the wheels.
        bool enemychangedspeed = false; ///< It has just changed gear.
        bool firstaccel = true;         ///< It has yet to change gear.

        static constexpr double controlEnemyMoving = 10; ///< The weight of `enemypower` in its step.
        static constexpr int enemylighter = 0;           ///< Kilograms taken off a street opponent.
    } enemy;

    struct Nitro {
        bool nitroon = false;
        double nitrohelper = 0;     ///< Taken off the opponent's step.
        double nitroextraboost = 0; ///< Added to the player's speed gain.
    } nitro;

    /// The player's timing and its limits, in ticks.
    struct Reactions {
        int firstreactioncounter = 0;    ///< From the green light to the first press of the gas.
        double firstreactionnumber = 15; ///< The most that makes a good start.
        int reactioncounter = 0;         ///< Spent in the shift window since the last upshift.
        int reactioncounterS = 0;        ///< Its twin, which is only ever set to 0.
        double shiftreactionnumber = 15; ///< The most that makes a good shift.
        int wrongshifts = 0;             ///< Bad paddle shifts in this race.

        /// Forgets the shifts of the race before.
        void clearShifts()
        {
            wrongshifts = 0;
            reactioncounter = 0;
            reactioncounterS = 0;
        }
    } reactions;

    /// The loss of grip when traction control ("tcs") is off.
    struct Traction {
        int gearboxspeedtcs = 1;     ///< The gear in which it comes.
        int tcscounter = 0;          ///< Frames towards it since the last shift.
        bool tcslosecontrol = false; ///< The grip is lost now.
        int tcsreactioncounter = 0;  ///< Frames spent without grip.

        /// Forgets a loss of grip that an earlier race left behind.
        void clearLoss() { *this = {.gearboxspeedtcs = gearboxspeedtcs}; }
    } traction;

    /// Between the workshop and its parts box. "Imprv" is an improvement: a part.
    struct Workshop {
        std::optional<PartKind> chosenimprv;                 ///< The kind whose box is open.
        std::optional<PartKind> theimprovementis;            ///< The kind of the part last picked.
        PerPartKind<int> pickedLevel{{1, 1, 1, 1, 1, 1, 1}}; ///< `turboid`, `nitroid` and so on.
        bool breakimprvop = false; ///< The workshop has answered the last pick or purchase.
        bool imprvopened = false;  ///< Never raised.
        double positionimpmod = 0; ///< The x of the stat panel's right edge, where the box begins.
        double imprbubbleX = 0;    ///< The centre of the speech bubble.
        double imprbubbleY = 0;
    } workshop;

    /// The colour picked at the painter's, each share from 0 to 1. The picker starts on red.
    struct PickedColor {
        double colorR = 1;
        double colorG = 0;
        double colorB = 0;
        double colorA = 1;
    } paint;

    struct FrontEnd {
        bool sendfromsettings = false; ///< The language screen was asked for, so it waits for a choice.
        bool pollone = false;          ///< The menu has started the online services.
        bool memhide = false;          ///< The menu shows its memory readout. Never raised.
    } frontEnd;
};

/// For tools: every value in one flat object under its own name, with enums as their numbers.
nlohmann::json toJson(const SharedState& state);

} // namespace game
