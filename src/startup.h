#pragma once

#include "modules/context.h"
#include "services/offline_ad_network.h"
#include "services/offline_game_service.h"
#include "services/offline_survey_network.h"

#include <optional>

namespace game {

/// In content units: what every screen shows, whatever its shape.
inline constexpr engine::Size kContentSize{960, 640};

/// One run of the game. Constructing it is start-up; after that the platform steps and draws its engine.
class Game {
public:
    /// Mishaps with files are reported on `errors`, a line each.
    Game(const engine::Host& host, engine::Storage& storage, std::ostream& errors);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game();

    engine::Engine& engine() { return engine_; }
    Context& context() { return context_; }

private:
    Language language();
    bool onSystemKey(engine::KeyEvent event);
    void onExitAlert(std::optional<int> button);

    engine::Engine engine_;
    SaveStore saves_;
    engine::Preferences preferences_;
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
