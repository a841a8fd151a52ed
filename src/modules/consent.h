#pragma once

#include "engine/preferences.h"

#include <string_view>

namespace game {

inline constexpr std::string_view kConsentCategory = "app";
inline constexpr std::string_view kConsentFlag = "gdpr_result";
/// The only answer that the game gives.
inline constexpr engine::Preferences::Key kConsent{kConsentCategory, kConsentFlag};

/// Whether the player has agreed to personalised ads. Never having answered is a no.
inline bool consentGiven(const engine::Preferences& preferences)
{
    return preferences.flag(kConsentCategory, kConsentFlag).value_or(false);
}

inline void storeConsent(engine::Preferences& preferences, bool given)
{
    preferences.setFlag(kConsentCategory, kConsentFlag, given);
}

} // namespace game
