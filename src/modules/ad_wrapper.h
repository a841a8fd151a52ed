#pragma once

#include "data/shared_state.h"
#include "engine/preferences.h"
#include "engine/signal.h"
#include "services/ad_network.h"

namespace game {

/// The game's only link to the ad network. A rewarded video watched to its end doubles the street stake.
class AdWrapper {
public:
    AdWrapper(AdNetwork& network, SharedState::Series& series, engine::Scheduler& scheduler)
        : network_(network), series_(series), scope_(scheduler)
    {}

    /// Starts the network, once a run, with the consent that is stored.
    void initializeAds(const engine::Preferences& preferences);

    bool isLoadedInterstitial() const { return network_.canShow(AdType::Interstitial); }
    bool isLoadedVideo() const { return network_.canShow(AdType::RewardedVideo); }
    void showInterstitial() const { network_.show(AdType::Interstitial); }
    void showRewardVideo() const { network_.show(AdType::RewardedVideo); }

    engine::Signal<>& stakeDoubled() { return stakeDoubled_; }

private:
    void adEventListener(AdPhase phase);

    AdNetwork& network_;
    SharedState::Series& series_;
    engine::Signal<> stakeDoubled_;
    engine::Scope scope_;
};

} // namespace game
