/*
 * Turns whole tasks, such as buying a car, fitting a part or entering a race, into timed presses
 * and drags on the running game. A press usually goes through choose, which pauses first and can
 * then wait for the scene it leads to. Tasks read the current scene and the stored records to
 * decide which steps are still needed, so they can follow one another from different screens. A
 * car, part or list entry that never turns up ends in an exception.
 */
#include "journeys/errands.h"

#include "data/career.h"

namespace game {
namespace {

constexpr int kGlance = engine::kFramesPerSecond;
constexpr int kArrowPause = 12;

constexpr engine::Vec2 kDownwards{0, 1};
constexpr engine::Vec2 kRightwards{1, 0};
constexpr float kDragLength = 120;
constexpr int kDragFrames = 6;
/// A finger that rests this long before it lifts leaves the list standing.
constexpr int kRestFrames = 12;
constexpr int kMostDrags = 100;

std::vector<std::string> numbersUpTo(int last)
{
    std::vector<std::string> ids;
    for (int number = 1; number <= last; ++number)
        ids.push_back(std::to_string(number));
    return ids;
}

} // namespace

void Errands::choose(std::string_view id)
{
    game().step(kGlance);
    press(id);
}

void Errands::choose(std::string_view id, std::string_view scene)
{
    choose(id);
    waitFor(scene);
}

void Errands::answerFirstQuestions()
{
    choose("english", scene::kConsentQuestionEnglish);
    choose("yes", scene::kConsentYesEnglish);
    choose("close", scene::kMenu);
}

void Errands::visit(std::string_view menuButton, std::string_view scene)
{
    // The back button of the championship list leads to the race kinds, not to the menu, so
    // leaving it takes a step of its own, which may already reach the wanted scene.
    if (game().scene() == scene::kChampionships)
        choose("gotoMenu", scene::kRaceKinds);
    if (game().scene() == scene)
        return;
    if (game().scene() != scene::kMenu)
        choose("gotoMenu", scene::kMenu);
    choose(menuButton, scene);
}

void Errands::shop(const ShoppingList& list)
{
    if (!stored<CarList>().generalinfo[list.car].izbought) {
        visit("gotodealer", scene::kDealer);
        browseTo(list.car);
        choose("buythecar");
    }
    // Read again after any purchase, so the garage is visited only if the car is still not the
    // chosen one. Parts come last because fit checks its result against the chosen car.
    if (stored<CarList>().chosencar != list.car) {
        visit("gotomygarage", scene::kGarage);
        browseTo(list.car);
        choose("chosethecar");
    }
    for (const PartChoice& part : list.parts)
        fit(part);
}

void Errands::browseTo(int car)
{
    const std::string picture = stored<CarCatalogue>().generalinfo[car].filename;
    const bool backwards = game().scene() == scene::kGarage && car < stored<CarList>().chosencar;
    // The picture is looked for before each press, so a car already on show needs none.
    for (int presses = 0; images(picture).empty(); ++presses) {
        if (presses == kCarCount)
            throw std::runtime_error("the arrows never show " + picture);
        press(backwards ? "leftbutton" : "rightbutton");
        game().step(kArrowPause);
    }
}

void Errands::fit(PartChoice part)
{
    std::vector<std::string> kinds;
    for (const PartKindInfo& info : kPartKinds)
        kinds.emplace_back(info.buttonId);

    visit("gotoworkshop", scene::kWorkshop);
    // Entries are picked by position, so a kind's value must equal its place in kPartKinds. Levels
    // count from 1, so level 3 is entry 2.
    chooseFromList(kinds, static_cast<std::size_t>(part.kind), kRightwards);
    chooseFromList(numbersUpTo(kOfferedLevels), static_cast<std::size_t>(part.level) - 1, kRightwards);
    choose("buypart");
    if (stored<FittedParts>().fittedLevel(part.kind, stored<CarList>().chosencar) != part.level)
        throw std::runtime_error("the workshop did not fit the part");
    choose("closeparts");
}

void Errands::chooseMethod(ControlMethod method)
{
    constexpr Numbered<std::string_view, 3> kPlates{{"onlygears", "onlygas", "gearsandgas"}};
    if (stored<PlayerRecord>().driving.carcontrolmethod != method)
        choose(kPlates[static_cast<int>(method)]);
}

void Errands::enterStreetRace(ControlMethod method)
{
    visit("gotolevels", scene::kRaceKinds);
    choose("training", scene::kStreetSetup);
    chooseMethod(method);
    choose("gotoRace", scene::kRace);
}

void Errands::enterChampionship(int number, ControlMethod method)
{
    if (game().scene() != scene::kChampionships) {
        visit("gotolevels", scene::kRaceKinds);
        choose("championship", scene::kChampionships);
    }
    chooseMethod(method);
    chooseFromList(numbersUpTo(kChampionshipCount), static_cast<std::size_t>(number) - 1, kDownwards);
    // The championship list and the ladder both use the id "1", so the ladder must be up before it
    // is pressed.
    waitFor(scene::kLadder);
    choose("1", scene::kRace);
}

void Errands::awaitResult()
{
    stepUntil([this] { return game().find("gotonextlevel") || game().find("gotoraces"); });
    if (!game().overlay().empty())
        choose("close");
    stepUntil([this] { return game().overlay().empty(); });
}

void Errands::watchVideo()
{
    choose("morecoins");
    stepUntil([this] { return game().overlay().empty(); });
}

void Errands::goOnToNextRace()
{
    choose("gotonextlevel");
    // The flag stays set after a finished race, so its fall marks the new one; waiting for the
    // scene alone could be satisfied by the race just run.
    stepUntil([this] { return !state().race.racestarted; });
    waitFor(scene::kRace);
}

void Errands::leaveResult()
{
    if (state().setup.racekind == RaceKind::Championship)
        choose("gotonextlevel", scene::kChampionships);
    else
        choose("gotoraces", scene::kRaceKinds);
}

void Errands::chooseFromList(const std::vector<std::string>& ids, std::size_t index, engine::Vec2 forward)
{
    game().step(kGlance);
    for (int drags = 0; drags < kMostDrags; ++drags) {
        std::vector<std::size_t> showing;
        // Rebuilt on every pass, because a drag changes which entries can be found. If none can,
        // the at() below throws.
        for (std::size_t entry = 0; entry < ids.size(); ++entry) {
            if (game().find(ids[entry]))
                showing.push_back(entry);
        }
        // The outermost entries may be cut off by the list's edge.
        const std::size_t middle = showing.at(showing.size() / 2);
        // Strictly between the outermost entries found, so the first and last of the whole list
        // never count as inside and are reached only through atTheEnd.
        const bool inside = showing.front() < index && index < showing.back();
        const engine::Vec2 grip = game().find(ids[middle])->centre;
        // The content follows the finger: dragging forward brings up earlier entries, dragging
        // back later ones. With entries 0 to 3 found, the grip is on entry 2, and a wanted entry 5
        // gives a drag of -120.
        if (!inside)
            drag(grip, forward * (index < middle ? kDragLength : -kDragLength));
        const auto gripped = game().find(ids[middle]);
        // A grip that has not moved after a drag means the list can scroll no further, so the
        // wanted entry is pressed where it is. If the gripped entry has gone from view, the list
        // did move and the loop goes on.
        const bool atTheEnd = !inside && gripped && gripped->centre == grip;
        if (inside || atTheEnd) {
            press(ids[index]);
            return;
        }
    }
    throw std::runtime_error("the list never shows " + ids[index]);
}

void Errands::drag(engine::Vec2 from, engine::Vec2 by)
{
    game().down(0, from);
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        game().step();
        // A drag of 120 moves 20 a frame and arrives on the sixth. The cast matters: whole-number
        // division would give 0 until the last frame.
        game().move(0, from + by * (static_cast<float>(frame) / kDragFrames));
    }
    game().step(kRestFrames);
    game().up(0, from + by);
    game().step();
}

} // namespace game
