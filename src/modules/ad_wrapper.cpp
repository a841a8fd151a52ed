#include "modules/ad_wrapper.h"

#include "config.h"
#include "modules/consent.h"

namespace game {

void AdWrapper::initializeAds(const engine::Preferences& preferences)
{
    network_.start(scope_.guard([this](AdPhase phase) { adEventListener(phase); }),
                   {.appKey = config::adKey, .consent = consentGiven(preferences)});
}

void AdWrapper::adEventListener(AdPhase phase)
{
    // The answer comes a frame after the video: a series stopped in that frame has nothing left to double.
    if (phase != AdPhase::PlaybackEnded || !series_.goesOn())
        return;
    series_.originalracebasebet = series_.originalracebasebet.doubled();
    series_.racebasebet = series_.racebasebet.doubled();
    stakeDoubled_.emit();
}

} // namespace game
