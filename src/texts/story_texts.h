#pragma once

#include "data/language.h"
#include "texts/phrase.h"

namespace game {

/// The story's texts in one language.
struct StoryTexts {
    Phrase storycommingsoon; ///< A typed speech: "^" starts a new line.
};

inline constexpr StoryTexts storytextsenglish{.storycommingsoon = "Comming soon^on the next^update!"};
inline constexpr StoryTexts storytextsgreek{.storycommingsoon = "Έρχεται σύντομα^με την επόμενη^αναβάθμιση!"};

/// English until a language is chosen.
constexpr const StoryTexts& storyTexts(Language language)
{
    return language == Language::Greek ? storytextsgreek : storytextsenglish;
}

} // namespace game
