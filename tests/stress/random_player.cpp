/*
 * Plays the game by chance, one frame for each call of step. A step first moves the fingers that
 * are already down, then either leaves the frame to a Racer or makes a random number of actions
 * and steps the game itself. Most actions aim at a control from someControl, which goes by the
 * current errand and by the tallies in experience_. fingers_ carries the touches from frame to
 * frame.
 */
#include "stress/random_player.h"

#include "scenes/scene_names.h"

namespace game {
namespace {

/// Past those of a `Racer`.
constexpr int kFirstFinger = 10;
constexpr auto kKeys = std::to_array({"Space", "Up", "Return", "Left Shift", "N", "Left", "Right", "Menu"});
/// From a frenzy that lands several presses in every fade to a pace that lets timers run out.
constexpr auto kPaces = std::to_array({1, 4, 4, 10, 10, 40, 300});
constexpr int kFramesPerMood = 200;

// What the player may be bent on for a while: how the ids of the controls that serve it begin. The numbers
// are the rows of lists.
constexpr auto kRacing = std::to_array<std::string_view>(
    {"gotolevels", "training", "championship", "gotoRace", "1", "2", "3", "4", "shifterarea", "gaspedalarea",
     "nitrobutton", "morecoins", "gotonextlevel"});
constexpr auto kTuning =
    std::to_array<std::string_view>({"gotoworkshop", "gotoWorkshop", "improve", "1", "2", "3", "buypart"});
constexpr auto kShopping = std::to_array<std::string_view>(
    {"gotodealer", "rightbutton", "buythecar", "gotoCars", "chosethecar", "gotoPaint", "paintthecar"});
constexpr auto kBrowsing = std::to_array<std::string_view>({"gotosettings", "credits", "moregames", "pads"});
// Repeated entries weigh the draw: racing comes up 3 times in 8, and no errand at all 2 times in
// 8.
constexpr auto kErrands =
    std::to_array<RandomPlayer::Errand>({{}, {}, kRacing, kRacing, kRacing, kTuning, kShopping, kBrowsing});
constexpr int kFramesPerErrand = 1200;

/// Keeps the controls that serve the errand, if there are any.
bool narrow(std::vector<engine::ShownObject>& controls, RandomPlayer::Errand errand)
{
    const auto serves = [errand](const engine::ShownObject& control) {
        return std::ranges::any_of(errand, [&](std::string_view id) { return control.id.starts_with(id); });
    };
    // The list is left whole when nothing serves, so that narrowing never empties it before a
    // pick.
    if (std::ranges::none_of(controls, serves))
        return false;
    std::erase_if(controls, std::not_fn(serves));
    return true;
}

} // namespace

void RandomPlayer::step()
{
    considerRacing();
    if (oneIn(kFramesPerMood))
        framesPerAction_ = random_.pick(kPaces);
    if (game_.engine().frame() == 0 || oneIn(kFramesPerErrand))
        errand_ = random_.pick(kErrands);
    // Done before the racer's branch, since a finger put down on an overlay may still have to be
    // lifted once the racer drives again.
    moveFingers();

    if (racer_ && game_.overlay().empty()) {
        racer_->step();
        return;
    }
    // Comes to 1 / framesPerAction_ actions a frame on average: with 4, each further action has a
    // chance of 1 in 5, which adds up to a quarter.
    while (oneIn(framesPerAction_ + 1))
        act();
    game_.step();
}

void RandomPlayer::letGo()
{
    racer_.reset();
    // Forgotten here as well as cancelled in the engine, or moveFingers would go on moving and
    // lifting them.
    fingers_ = {};
    for (const char* key : kKeys)
        game_.key(key, false);
    game_.engine().cancelTouches();
}

float RandomPlayer::between(float lowest, float highest)
{
    return static_cast<float>(random_.between(static_cast<int>(lowest), static_cast<int>(highest)));
}

void RandomPlayer::considerRacing()
{
    const SharedState::Race& race = game_.state().race;
    if (game_.scene() != scene::kRace || (race.racestarted && !race.gameActive)) {
        if (racer_) // it has just crossed the line, and has a taste for more
            errand_ = kRacing;
        racer_.reset();
        raceConsidered_ = false;
    } else if (!game_.engine().scenes().changing() && !std::exchange(raceConsidered_, true) && oneIn(2)) {
        // The draw is made once for a race, after the scene change, because raceConsidered_ is set
        // even when the draw is lost. Drawn anew in every frame, it would soon be won in nearly
        // every race. letGo resets racer_, so it has to come before the new one.
        letGo();
        racer_.emplace(game_);
    }
}

void RandomPlayer::act()
{
    const int roll = random_.between(1, 100);
    if (roll <= 55)
        putDown(someControl());
    else if (roll <= 70)
        putDown(anywhere());
    else if (roll <= 88)
        workKey();
    else if (roll <= 94)
        game_.turn(between(-30, 30));
    else if (roll <= 98)
        game_.engine().wheel(anywhere(), between(-2000, 2000));
    else if (roll <= 99)
        game_.engine().cancelTouches();
    else
        for (const bool down : {true, false})
            game_.key("Escape", down);
}

void RandomPlayer::putDown(engine::Vec2 place)
{
    const int number = random_.between(0, static_cast<int>(fingers_.size()) - 1);
    Finger& finger = fingers_.at(static_cast<std::size_t>(number));
    // Three presses in four last 0 to 3 frames, where 0 means lifted at once below. The new value
    // also clears the drift of the finger's last press.
    finger = {.place = place, .framesLeft = oneIn(4) ? random_.between(1, 120) : random_.between(0, 3)};
    if (oneIn(5))
        finger.drift = {between(-40, 40), between(-40, 40)};

    game_.down(kFirstFinger + number, place);
    if (finger.framesLeft == 0)
        game_.up(kFirstFinger + number, place);
}

void RandomPlayer::moveFingers()
{
    int number = kFirstFinger;
    for (Finger& finger : fingers_) {
        if (finger.framesLeft > 0) {
            finger.place = finger.place + finger.drift;
            game_.move(number, finger.place);
            if (--finger.framesLeft == 0)
                game_.up(number, finger.place);
        }
        ++number;
    }
}

void RandomPlayer::workKey()
{
    const char* key = random_.pick(kKeys);
    game_.key(key, oneIn(2));
}

engine::Vec2 RandomPlayer::anywhere()
{
    const engine::Rect reach = game_.engine().screen().bounds().grownBy(40);
    return {between(reach.left, reach.right), between(reach.top, reach.bottom)};
}

engine::Vec2 RandomPlayer::someControl()
{
    std::vector<engine::ShownObject> controls = game_.objects();
    // The exit alert's "Yes" is left to stray fingers, or no run would last.
    std::erase_if(controls, [](const auto& object) { return object.id.empty() || object.id == "Yes"; });
    if (controls.empty())
        return anywhere();
    const bool covered = !game_.overlay().empty();
    // On an overlay, half the picks go for a way out. Elsewhere narrow has already cut the list to
    // the errand when it returns true; an errand with nothing to serve it here turns to the ways
    // out, and having no errand leaves the list whole.
    if (covered ? oneIn(2) : (!errand_.empty() && !narrow(controls, errand_)))
        narrow(controls, kWaysOut);

    const auto tries = [this](const engine::ShownObject& control) -> int& {
        return experience_[game_.scene() + game_.overlay() + control.id];
    };
    const engine::ShownObject& first = random_.pick(controls);
    const engine::ShownObject& second = random_.pick(controls);
    // The less tried of two picks wins, and a tie goes to the first: tallies of 3 and 7 give the
    // one with 3. Much-tried controls still get a turn when both picks are such.
    const engine::ShownObject& chosen = tries(second) < tries(first) ? second : first;
    if (!game_.engine().screen().bounds().contains(chosen.centre))
        return anywhere(); // it has yet to slide in
    ++tries(chosen);
    return chosen.centre;
}

} // namespace game
