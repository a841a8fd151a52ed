/*
 * Builds a flat JSON snapshot of the shared state for tools, changing nothing in the state.
 * `toJson` first lists the values whose keys are fixed, then two helpers add to the same object
 * the entries whose keys or texts are put together at run time. The result is a separate value, so
 * later changes to the state do not show in it.
 */
#include "data/shared_state.h"

#include <nlohmann/json.hpp>

#include <string>

namespace game {
namespace {

/// For the flags that tools know as 0 and 1.
int code(bool flag)
{
    // A bool given to the JSON library directly is written as true or false. Entries that skip
    // this function, such as "racewon", therefore appear as booleans, while "firstwinachievement"
    // appears as 0 or 1.
    return flag ? 1 : 0;
}

// Adds one array for each badge, with a 0 or 1 for each championship in order. It must run once on
// an object, since a second run would append the same flags again.
void addBadgeFlags(nlohmann::json& globals, const SharedState::Achievements& achievements)
{
    // Badges are numbered from 1, both as the index and in the key, so the first list is
    // "championachievementStatus1".
    for (int badge = 1; badge <= kBadgeCount; ++badge) {
        // Asking for a key that is not there creates a null, which the first `push_back` turns
        // into an array.
        nlohmann::json& list = globals["championachievementStatus" + std::to_string(badge)];
        for (const bool earned : achievements.championachievementStatus[badge])
            list.push_back(code(earned));
    }
}

void addPickedParts(nlohmann::json& globals, const SharedState::Workshop& workshop)
{
    // Makes a `std::string`, so that a suffix can be joined to it with `+` and both arms of the
    // conditionals below agree on a type.
    const auto word = [](PartKind kind) { return std::string(kPartKinds[kind].word); };
    globals["chosenimprv"] = workshop.chosenimprv ? word(*workshop.chosenimprv) : "empty";
    // Both picks are optional and are tested before they are dereferenced. A kind whose word is
    // "turbo" appears here as "turbois", but as plain "turbo" in "chosenimprv".
    globals["theimprovementis"] = workshop.theimprovementis ? word(*workshop.theimprovementis) + "is" : "";
    // Runs over the table of kinds and not over the picks, so a level is written for each kind in
    // it, even when no part has been picked.
    for (const PartKindInfo& info : kPartKinds)
        globals[word(info.kind) + "id"] = workshop.pickedLevel[info.kind];
}

} // namespace

nlohmann::json toJson(const SharedState& state)
{
    // The library makes an object of this list only because each entry is a pair that starts with
    // a string. One entry of another shape would make the whole an array, and the helpers' lookups
    // by key would then throw. Constants such as `spinspeed` are read from their type and are the
    // same in every snapshot.
    nlohmann::json globals{
        {"racekind", state.setup.racekind},
        {"testcarid", state.setup.testcarid},
        {"chosencartorace", state.setup.chosencartorace},
        {"kontranumber", state.series.kontranumber},
        {"racebasebet", state.series.racebasebet.count()},
        {"originalracebasebet", state.series.originalracebasebet.count()},
        {"enemystronger", state.series.enemystronger},
        {"racewon", state.outcome.racewon},
        {"falsestart", state.outcome.falsestart},
        {"racecompletePhase", state.outcome.racecompletePhase},
        {"adscounter", state.outcome.adscounter},
        {"firstwinachievement", code(state.achievements.firstwinachievement)},
        {"firstloseachievement", code(state.achievements.firstloseachievement)},
        {"starttherace", state.race.starttherace},
        {"racestarted", state.race.racestarted},
        {"gameActive", state.race.gameActive},
        {"gaspressedonce", state.race.gaspressedonce},
        {"scrollingSpeed", state.race.scrollingSpeed},
        {"countdistance", state.race.countdistance},
        {"racestatus", state.race.racestatus},
        {"spinspeed", SharedState::Race::spinspeed},
        {"gearboxspeed", state.hero.gearboxspeed},
        {"heropower", state.hero.heropower},
        {"tyrespinextra", state.hero.tyrespinextra},
        {"enemypower", state.enemy.enemypower},
        {"shiftchangeEnemy", state.enemy.shiftchangeEnemy},
        {"fastslowEnemy", state.enemy.fastslowEnemy},
        {"tyrespinextraENEMY", state.enemy.tyrespinextraENEMY},
        {"enemychangedspeed", state.enemy.enemychangedspeed},
        {"firstaccel", state.enemy.firstaccel},
        {"controlEnemyMoving", SharedState::Enemy::controlEnemyMoving},
        {"enemylighter", SharedState::Enemy::enemylighter},
        {"nitroon", state.nitro.nitroon},
        {"nitrohelper", state.nitro.nitrohelper},
        {"nitroextraboost", state.nitro.nitroextraboost},
        {"firstreactioncounter", state.reactions.firstreactioncounter},
        {"firstreactionnumber", state.reactions.firstreactionnumber},
        {"reactioncounter", state.reactions.reactioncounter},
        {"reactioncounterS", state.reactions.reactioncounterS},
        {"shiftreactionnumber", state.reactions.shiftreactionnumber},
        {"wrongshifts", state.reactions.wrongshifts},
        {"gearboxspeedtcs", state.traction.gearboxspeedtcs},
        {"tcscounter", state.traction.tcscounter},
        {"tcslosecontrol", code(state.traction.tcslosecontrol)},
        {"tcsreactioncounter", state.traction.tcsreactioncounter},
        {"breakimprvop", code(state.workshop.breakimprvop)},
        {"imprvopened", code(state.workshop.imprvopened)},
        {"positionimpmod", state.workshop.positionimpmod},
        {"imprbubbleX", state.workshop.imprbubbleX},
        {"imprbubbleY", state.workshop.imprbubbleY},
        {"colorR", state.paint.colorR},
        {"colorG", state.paint.colorG},
        {"colorB", state.paint.colorB},
        {"colorA", state.paint.colorA},
        {"sendfromsettings", state.frontEnd.sendfromsettings},
        {"pollone", code(state.frontEnd.pollone)},
        {"memhide", state.frontEnd.memhide},
    };
    // The helpers come after the list because they add to the finished object. Their keys must
    // differ from those above: an assignment would replace an entry of the same name, and
    // `push_back` on a number would throw.
    addBadgeFlags(globals, state.achievements);
    addPickedParts(globals, state.workshop);
    return globals;
}

} // namespace game
