#pragma once

#include "engine/scope.h"
#include "services/survey_network.h"

namespace game {

/// A survey network that needs no connection: it starts and loads, and never shows anything.
class OfflineSurveyNetwork final : public SurveyNetwork {
public:
    explicit OfflineSurveyNetwork(engine::Scheduler& scheduler) : scope_(scheduler) {}

    void start(Listener listener, const Settings& settings) override;
    void loadCustom() override { report(SurveyEvent::Phase::Loaded); }
    void hide() override {}

private:
    void report(SurveyEvent::Phase phase);

    Listener listener_;
    engine::Scope scope_;
};

} // namespace game
