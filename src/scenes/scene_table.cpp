/*
 * Turns a screen's name into a new screen object. Each entry of a constant table pairs a name with
 * a function made from a template, which constructs one class with fixed arguments. Loading
 * searches the table from the top and calls the function it finds, and the list of names is read
 * from the same table, so the two can't disagree.
 */
#include "scenes/scene_table.h"

#include "scenes/championcurrent.h"
#include "scenes/championmode.h"
#include "scenes/credits.h"
#include "scenes/gdpr/consent_answer.h"
#include "scenes/gdpr/consent_question.h"
#include "scenes/helpnextrace.h"
#include "scenes/kindofrace.h"
#include "scenes/languagez.h"
#include "scenes/menu.h"
#include "scenes/moregames.h"
#include "scenes/mygarage.h"
#include "scenes/racescreen.h"
#include "scenes/scene_names.h"
#include "scenes/settings.h"
#include "scenes/storymode.h"
#include "scenes/testmode.h"
#include "scenes/thedealer.h"
#include "scenes/theimprove.h"
#include "scenes/thepainter.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace game {
namespace {

struct Entry {
    std::string_view name;
    // A plain function pointer is enough, as the arguments are baked into the template, and it
    // lets the whole table be a compile-time constant.
    std::unique_ptr<engine::Scene> (*load)(Context&);
};

/// Further template arguments go to the screen's constructor, after the context.
template <class Kind, auto... Arguments>
std::unique_ptr<engine::Scene> load(Context& context)
{
    // For kConsentYesGreek this constructs ConsentAnswer(context, Language::Greek,
    // Consent::Agreed). The result converts to a pointer to engine::Scene, so Kind must derive
    // from it.
    return std::make_unique<Kind>(context, Arguments...);
}

// The length is deduced, so a new screen needs only its line here. Names must be unique: the
// search stops at the first match and would never reach a second.
constexpr auto kScenes = std::to_array<Entry>({
    // The front end
    {scene::kLanguage, load<LanguageScreen>},
    {scene::kConsentQuestionEnglish, load<ConsentQuestion, Language::English>},
    {scene::kConsentQuestionGreek, load<ConsentQuestion, Language::Greek>},
    {scene::kConsentYesEnglish, load<ConsentAnswer, Language::English, Consent::Agreed>},
    {scene::kConsentYesGreek, load<ConsentAnswer, Language::Greek, Consent::Agreed>},
    {scene::kConsentNoEnglish, load<ConsentAnswer, Language::English, Consent::Declined>},
    {scene::kConsentNoGreek, load<ConsentAnswer, Language::Greek, Consent::Declined>},
    {scene::kMenu, load<MenuScreen>},
    {scene::kSettings, load<SettingsScreen>},
    {scene::kCredits, load<CreditsScreen>},
    {scene::kMoreGames, load<MoreGamesScreen>},

    // The ways to a race
    {scene::kRaceKinds, load<RaceKindScreen>},
    {scene::kStreetSetup, load<StreetSetupScreen>},
    {scene::kChampionships, load<ChampionshipListScreen>},
    {scene::kLadder, load<LadderScreen>},
    {scene::kNextRace, load<NextRaceScreen>},
    {scene::kStory, load<StoryScreen>},

    // The race
    {scene::kRace, load<RaceScreen>},

    // The cars
    {scene::kGarage, load<GarageScreen>},
    {scene::kWorkshop, load<WorkshopScreen>},
    {scene::kDealer, load<DealerScreen>},
    {scene::kPainter, load<PainterScreen>},
});

} // namespace

std::unique_ptr<engine::Scene> loadScene(std::string_view name, Context& context)
{
    for (const Entry& entry : kScenes) {
        if (entry.name == name)
            return entry.load(context);
    }
    throw std::invalid_argument("there is no scene " + std::string(name));
}

std::vector<std::string_view> sceneNames()
{
    // Sized beforehand, because the transform writes over existing elements and does not append.
    // The views point at string literals and stay valid after the vector is gone.
    std::vector<std::string_view> names(kScenes.size());
    std::ranges::transform(kScenes, names.begin(), &Entry::name);
    return names;
}

} // namespace game
