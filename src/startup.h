#pragma once

#include "modules/context.h"
#include "services/offline_ad_network.h"
#include "services/offline_game_service.h"
#include "services/offline_survey_network.h"

#include <optional>

namespace game {

/// In content units: what every screen shows, whatever its shape.
inline constexpr engine::Size kContentSize{960, 640};

/// The first half of start-up, which needs no screen: once this is made, all seven save files exist. Every
/// file that the game keeps is read and judged before any is written, and each that could not be read is
/// moved aside before anything else is, so that a start that cannot go on leaves them all as they were, but
/// for those: that throws `engine::CannotStart`.
struct GameFiles {
    GameFiles(engine::Storage& folder, std::ostream& log);

    engine::Storage& storage;
    std::ostream& errors; ///< Mishaps with files are reported here, a line each.
    SaveStore saves;
    ProfileFile profile; ///< The game service's, which the game takes once it has a screen.

private:
    /// Made between the files that may refuse the start and the preferences, which may write as they are
    /// made.
    struct UnreadMovedAside {
        UnreadMovedAside(SaveStore& saves, ProfileFile& profile);
    } unreadMovedAside_;

public:
    engine::Preferences preferences;
};

/// One run of the game. Constructing it completes start-up; after that the platform steps and draws its
/// engine.
class Game {
public:
    Game(const engine::Host& host, GameFiles& files);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game();

    engine::Engine& engine() { return engine_; }
    Context& context() { return context_; }

private:
    Language language();
    bool onSystemKey(engine::KeyEvent event);
    void onExitAlert(std::optional<int> button);
    /// Warns when saving begins to fail in one of the three stores, the save files, the preferences and the
    /// game service's profile, unless another of them is already behind: the player has been told then.
    template <class Store>
    void watchSaving(Store& store);
    int storesBehind() const;
    /// Warns that progress is not being saved, as when the disk is full.
    void tellUnsaved();

    GameFiles& files_;
    engine::Engine engine_;
    engine::Scope scope_{engine_.scheduler()};
    SharedState state_;
    OfflineGameService gameservices_;
    OfflineAdNetwork adNetwork_;
    OfflineSurveyNetwork surveynetwork_;
    AdWrapper ads_;
    Context context_;
    Achievements achievements_{context_};
    OnlineStart onlineStart_{context_};
};

} // namespace game
