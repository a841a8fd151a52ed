#pragma once

#include "data/language.h"
#include "scenes/scene_names.h"

#include <string_view>

namespace game {

/// The names of the three consent screens of one language.
struct ConsentScenes {
    std::string_view question;
    std::string_view afterYes;
    std::string_view afterNo;
};

constexpr ConsentScenes consentScenes(Language language)
{
    if (language == Language::Greek)
        return {scene::kConsentQuestionGreek, scene::kConsentYesGreek, scene::kConsentNoGreek};
    return {scene::kConsentQuestionEnglish, scene::kConsentYesEnglish, scene::kConsentNoEnglish};
}

} // namespace game
