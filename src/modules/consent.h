#pragma once

#include "engine/preferences.h"

namespace game {

/// Whether the player has agreed to personalised ads. Never having answered is a no.
inline bool consentGiven(const engine::Preferences& preferences)
{
    return preferences.flag("app", "gdpr_result").value_or(false);
}

inline void storeConsent(engine::Preferences& preferences, bool given)
{
    preferences.setFlag("app", "gdpr_result", given);
}

} // namespace game
