/*
 * Passes phases to the listener through the scheduler; a load requested before `start` finds no
 * listener and gets no answer.
 */
#include "services/offline_survey_network.h"

namespace game {

void OfflineSurveyNetwork::start(Listener listener, const Settings&)
{
    listener_ = std::move(listener);
    report(SurveyEvent::Phase::Init);
}

void OfflineSurveyNetwork::report(SurveyEvent::Phase phase)
{
    if (listener_)
        scope_.after({}, [this, phase] { listener_({phase}); });
}

} // namespace game
