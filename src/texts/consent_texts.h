#pragma once

#include "data/language.h"
#include "texts/phrase.h"

#include <string>
#include <string_view>

namespace game {

/// The texts of the question on personalised ads and of its two answers, in one language.
struct ConsentTexts {
    Phrase title;
    std::string question;
    Phrase ageLine;
    Phrase learnMore;
    Phrase yes;
    Phrase no;
    Phrase footnote;
    Phrase afterYes;
    std::string afterNo;
    Phrase close;
};

/// The texts with the two names written into them.
ConsentTexts consentTexts(Language language, std::string_view appName, std::string_view adNetwork);

} // namespace game
