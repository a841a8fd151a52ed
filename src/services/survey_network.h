#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace game {

/// What has become of the network or of its survey.
struct SurveyEvent {
    enum class Phase { Init, Loaded, Closed, Completed, Failed };

    Phase phase = Phase::Init;
    std::string response; ///< Why it failed.
};

/// A supplier of surveys. It answers in later frames, through the listener that it was started with.
class SurveyNetwork {
public:
    using Listener = std::function<void(const SurveyEvent&)>;
    struct Settings {
        std::string_view apiKey;
        bool developerMode = false;
    };

    virtual ~SurveyNetwork() = default;

    virtual void start(Listener listener, const Settings& settings) = 0;
    /// In custom mode a survey brings no button of its own onto the screen.
    virtual void loadCustom() = 0;
    virtual void hide() = 0;
};

} // namespace game
