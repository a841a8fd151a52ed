#pragma once

#include "data/save_store.h"
#include "data/shared_state.h"
#include "engine/engine.h"
#include "engine/preferences.h"
#include "modules/achievements.h"
#include "modules/ad_wrapper.h"
#include "modules/online_start.h"

namespace game {

/// What lasts for the whole run, as screens and modules see it. Start-up owns all of it.
struct Context {
    engine::Engine& engine;
    SaveStore& saves;
    engine::Preferences& preferences;
    SharedState& state;

    struct {
        GameService* gameservices = nullptr; ///< None on a device that has no game service.
    } gdata;                                 ///< "Global data".
    SurveyNetwork& surveynetwork;
    AdWrapper& ads;
    Achievements& achievements;
    OnlineStart& onlineStart;
};

} // namespace game
