/*
 * Answers a request for an ad by opening an overlay for the next promoted game, in the language
 * current at that moment. The listener kept by `start` also marks the network as ready.
 */
#include "services/offline_ad_network.h"

#include "services/interstitial_ad.h"
#include "services/video_ad.h"

namespace game {

OfflineAdNetwork::OfflineAdNetwork(engine::Engine& engine, std::function<Language()> language)
    : engine_(engine), language_(std::move(language)), scope_(engine.scheduler())
{}

void OfflineAdNetwork::start(Listener listener, const Settings&)
{
    listener_ = std::move(listener);
    report(AdPhase::Init);
}

void OfflineAdNetwork::show(AdType type)
{
    if (!canShow(type))
        return;
    const Language language = language_();
    const auto games = promotedGames(language);
    // Both ad types share the counter, so with two games the shows take index 0, 1, 0 and so on.
    const PromotedGame& promoted = games.at(adsShown_++ % games.size());
    if (type == AdType::Interstitial)
        engine_.open<InterstitialAd>(generalTexts(language), promoted);
    else
        engine_.open<VideoAd>(generalTexts(language), promoted,
                              scope_.guard([this] { report(AdPhase::PlaybackEnded); }));
}

void OfflineAdNetwork::report(AdPhase phase)
{
    // Deferred through the scheduler, so that the listener does not run inside the call that
    // caused it.
    scope_.after({}, [this, phase] { listener_(phase); });
}

} // namespace game
