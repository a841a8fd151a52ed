#pragma once

#include "scenes/gdpr/consent_scenes.h"
#include "scenes/gdpr/consent_screen.h"

namespace game {

/// Asks whether ads may be personalised. The ad network learns the answer at the next start.
class ConsentQuestion final : public ConsentScreen {
public:
    ConsentQuestion(Context& context, Language language)
        : ConsentScreen(context, language), scenes_(consentScenes(language))
    {}

    void create() override;

private:
    void consentYes() const;
    void consentNo() const;

    ConsentScenes scenes_;
};

} // namespace game
