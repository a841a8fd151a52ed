#pragma once

#include "scenes/common/screen.h"

#include <string_view>

namespace game {

/// The first screen of every run. It waits for a language, unless one is stored and nobody asked to change
/// it.
class LanguageScreen final : public Screen {
public:
    explicit LanguageScreen(Context& context);

    void create() override;
    void show(Phase phase) override;

private:
    void addChoice(std::string_view id, std::string_view label, Language language, float y);
    void chooseLanguage(Language language);

    /// As the player had answered when the screen was loaded.
    bool consentGiven_;
};

} // namespace game
