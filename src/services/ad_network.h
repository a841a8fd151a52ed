#pragma once

#include <functional>
#include <string_view>

namespace game {

enum class AdType { Interstitial, RewardedVideo };

enum class AdPhase {
    Init,
    Failed,
    PlaybackEnded, ///< A rewarded video has been watched to its end.
};

/// A supplier of ads, which it shows over the game. It answers in later frames, through the listener that
/// it was started with.
class AdNetwork {
public:
    using Listener = std::function<void(AdPhase)>;
    struct Settings {
        std::string_view appKey;
        bool consent = false; ///< To personalised ads.
    };

    virtual ~AdNetwork() = default;

    virtual void start(Listener listener, const Settings& settings) = 0;
    virtual bool canShow(AdType type) const = 0;
    virtual void show(AdType type) = 0;
};

} // namespace game
