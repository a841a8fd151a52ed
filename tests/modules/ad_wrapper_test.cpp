/*
 * Drives the ad wrapper with a fake network that records what it is given, then plays the
 * network's part by calling the recorded listener.
 */
#include "modules/ad_wrapper.h"

#include "modules/consent.h"
#include "support/memory_storage.h"

#include <gtest/gtest.h>

#include <sstream>

namespace game {
namespace {

struct FakeAdNetwork : AdNetwork {
    void start(Listener heard, const Settings& settings) override
    {
        listener = std::move(heard);
        consent = settings.consent;
    }
    bool canShow(AdType) const override { return false; }
    void show(AdType) override {}

    Listener listener;
    bool consent = false;
};

TEST(AdWrapper, PassesTheStoredConsentOnAndDoublesOnlyForAFinishedVideo)
{
    MemoryStorage storage;
    std::ostringstream errors;
    engine::Preferences preferences(storage, errors, {kConsent});
    engine::Scheduler scheduler;
    FakeAdNetwork network;
    // One below the ceiling, so that the doubling has to stop there instead of passing it.
    SharedState::Series series{.racebasebet = Coins::kCeiling - 1, .originalracebasebet = 5};
    AdWrapper ads(network, series, scheduler);

    ads.initializeAds(preferences);
    EXPECT_FALSE(network.consent);
    storeConsent(preferences, true);
    // The consent is looked up at each call, so a change takes effect with the next one.
    ads.initializeAds(preferences);
    EXPECT_TRUE(network.consent);

    for (const AdPhase phase : {AdPhase::Init, AdPhase::Failed, AdPhase::PlaybackEnded})
        network.listener(phase);
    // Only the last of the three phases doubles: 5 becomes 10, where Init or Failed doubling too
    // would give at least 20.
    EXPECT_EQ(series.originalracebasebet, 10);
    EXPECT_EQ(series.racebasebet, Coins::kCeiling);
}

} // namespace
} // namespace game
