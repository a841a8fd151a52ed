#pragma once

#include "engine/scope.h"
#include "services/game_service.h"
#include "services/survey_network.h"

namespace game {

struct Context;

/// Starts the survey network, signs the player in, restores their reputations from the cloud and unlocks what
/// the records say they have earned. It lasts for the run, since the answers may come after the menu has
/// gone.
class OnlineStart {
public:
    explicit OnlineStart(Context& context);

    /// Only the first call of a run does anything.
    void run();

private:
    void surveyEventListener(const SurveyEvent& event) const;
    void signIn();
    void onGameServicesEvent(const SignInEvent& event);
    void onSnapshotOpened(const SnapshotEvent& event) const;

    Context& context_;
    engine::Scope scope_;
};

} // namespace game
