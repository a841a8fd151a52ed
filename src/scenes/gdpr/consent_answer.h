#pragma once

#include "scenes/gdpr/consent_screen.h"

namespace game {

/// Tells the player what an answer means, notes it in the player record and leads on to the menu.
class ConsentAnswer final : public ConsentScreen {
public:
    ConsentAnswer(Context& context, Language language, Consent answer);

    void create() override;
};

} // namespace game
