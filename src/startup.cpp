/*
 * Opens the game's files, then builds one run of the game on them, wiring engine, services, ads
 * and the shared context together before it asks for the language scene. GameFiles comes first and
 * must outlive Game, which keeps a reference to it. After that the engine calls back in: system
 * keys can raise the exit alert, and a failed save in one of the three stores can raise a warning.
 * Member order matters in both classes, because much of start-up happens while members are made.
 */
#include "startup.h"

#include "data/seconddata.h"
#include "modules/consent.h"
#include "scenes/scene_names.h"
#include "scenes/scene_table.h"
#include "texts/general_texts.h"
#include "ui/sounds.h"

#include <string_view>

namespace game {
namespace {

// Yes stands first in the exit alert's list of buttons; this number and that list must change
// together.
constexpr int kYesButton = 1;

// Level 18 gives LowProfile and level 19 gives ImmersiveSticky, a mode that Android has had since
// 19. A host that reports no level gets ImmersiveSticky too.
engine::SystemUi systemUiFor(std::optional<int> androidApiLevel)
{
    constexpr int kFirstImmersiveLevel = 19;
    return androidApiLevel && *androidApiLevel < kFirstImmersiveLevel ? engine::SystemUi::LowProfile
                                                                      : engine::SystemUi::ImmersiveSticky;
}

} // namespace

GameFiles::GameFiles(engine::Storage& folder, std::ostream& log)
    : storage(folder),
      errors(log),
      saves(folder, log),
      profile(folder, log),
      unreadMovedAside_(saves, profile),
      preferences(folder, log, {kConsent})
{
    // Left to the body, so it is not reached if making any member throws.
    saves.ensureSaveFiles();
}

// Holds no data: it is a member only so that this work runs at its place in the order of members.
GameFiles::UnreadMovedAside::UnreadMovedAside(SaveStore& saves, ProfileFile& profile)
{
    saves.moveUnreadAside();
    profile.moveUnreadAside();
}

// The language callbacks read context_, which is made after the services that receive them, so
// they must not be called before then. Likewise context_ is handed achievements_ and onlineStart_
// before either is constructed.
Game::Game(const engine::Host& host, GameFiles& files)
    : files_(files),
      engine_(host),
      gameservices_(engine_, files.profile, [this] { return language(); }),
      adNetwork_(engine_, [this] { return language(); }),
      surveynetwork_(engine_.scheduler()),
      ads_(adNetwork_, state_.series, engine_.scheduler()),
      context_{engine_,        files.saves, files.preferences, state_,      {&gameservices_},
               surveynetwork_, ads_,        achievements_,     onlineStart_}
{
    host.device.takeOverScreen(systemUiFor(host.device.androidApiLevel()));
    engine_.audio().reserveChannels(kMusicChannel);
    engine_.setKeyListener([this](engine::KeyEvent event) { return onSystemKey(event); });
    ads_.initializeAds(files.preferences);
    watchSaving(files.saves);
    watchSaving(files.preferences);
    watchSaving(gameservices_);
    // What failed before anything listened, such as a journal that a start could not finish.
    if (storesBehind() > 0)
        tellUnsaved();

    engine::SceneManager& scenes = engine_.scenes();
    scenes.setLoader([this](std::string_view name) { return loadScene(name, context_); });
    scenes.goTo(scene::kLanguage);
    // A constructor that throws never gets to ~Game, so the shutdown has to be repeated here.
    try {
        scenes.advance();
    } catch (...) {
        engine_.shutDown(); // the half-built scene must go before the members that it refers to
        throw;
    }
}

Game::~Game()
{
    // Members die in reverse order, so engine_ would outlast context_ and the services; shutting
    // down first ends its use of them.
    engine_.shutDown();
}

Language Game::language()
{
    return context_.saves.loadRecord<PlayerRecord>().languagechosen;
}

// Returns false only for a volume key going down, and true for everything else, the volume key's
// release included. Back acts on release, so holding it down does not stack up alerts.
bool Game::onSystemKey(engine::KeyEvent event)
{
    using engine::SystemKey;
    if (event.key == SystemKey::Back && !event.down) {
        engine_.device().showAlert(
            engine_,
            {"Exit", "Really?", {"Yes", "No"}, [this](std::optional<int> button) { onExitAlert(button); }});
    }
    const bool changesVolume =
        event.down && (event.key == SystemKey::VolumeUp || event.key == SystemKey::VolumeDown);
    return !changesVolume;
}

template <class Store>
void Game::watchSaving(Store& store)
{
    // Leaves this store out of the count: if it fails alone, 1 - 1 = 0 and the player is told; if
    // another was already behind, 2 - 1 = 1 and nothing is shown. A refused save with all stores
    // up to date gives 0 - 0 and is told as well.
    store.unsaved().connect(scope_, [this, &store] {
        // The store that failed is behind, unless it refused a save that would never fit.
        if (storesBehind() - static_cast<int>(store.isBehind()) == 0)
            tellUnsaved();
    });
}

int Game::storesBehind() const
{
    return static_cast<int>(files_.saves.isBehind()) + static_cast<int>(files_.preferences.isBehind()) +
           static_cast<int>(gameservices_.isBehind());
}

void Game::tellUnsaved()
{
    // Looked up at each warning, so the alert follows a language chosen since start-up. One store
    // out of space is enough to pick the full-disk wording for title, text and button alike.
    const GeneralTexts& texts = generalTexts(language());
    // Only a full disk is the player's to mend; anything else is simply told.
    const bool full =
        files_.saves.isOutOfSpace() || files_.preferences.isOutOfSpace() || gameservices_.isOutOfSpace();
    engine_.device().showAlert(engine_, {(full ? texts.nospacetitle : texts.cannotsavetitle).str(),
                                         (full ? texts.nospacetext : texts.cannotsavetext).str(),
                                         {(full ? texts.nospaceok : texts.cannotsaveok).str()},
                                         {}});
}

void Game::onExitAlert(std::optional<int> button)
{
    // An empty optional never equals 1, so an alert closed without a choice leaves the game
    // running, just as No does.
    if (button == kYesButton)
        engine_.device().requestExit();
}

} // namespace game
