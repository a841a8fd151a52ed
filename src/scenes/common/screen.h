#pragma once

#include "data/seconddata.h"
#include "modules/context.h"
#include "scenes/scene_names.h"
#include "texts/general_texts.h"
#include "ui/sounds.h"
#include "ui/theme.h"

#include <functional>
#include <string_view>

namespace game {

/// What every screen of the game has: its own copy of the player record, the texts of the player's language,
/// its music, a press lock, and the ways to the next screen.
class Screen : public engine::Scene {
public:
    /// Starts the music, if the screen has any, and applies the player's two switches.
    void show(Phase phase) override;
    /// Stops the music.
    void hide(Phase phase) override;

protected:
    /// A screen with `music::kNone` leaves the audio channels as they are.
    Screen(Context& context, std::string_view music);

    Context& context() const { return context_; }
    const ScreenMetrics& screen() const { return context_.engine.screen(); }
    SharedState& state() const { return context_.state; }
    SaveStore& saves() const { return context_.saves; }
    engine::Random& random() const { return context_.engine.random(); }
    const GeneralTexts& texts() const { return generalTexts(player_.languagechosen); }

    const PlayerRecord& player() const { return player_; }
    /// Changes the record as it is stored now and saves it, so that nothing saved since the screen was
    /// loaded is undone.
    void changePlayer(const std::function<void(PlayerRecord&)>& change);

    void play(std::string_view sound) const { playEffect(context_.engine.audio(), sound); }
    /// Pauses or resumes the music and mutes or opens the effects' channels, by the player record.
    void applySwitches() const;

    /// Goes at once, with the short fade.
    void goTo(std::string_view scene) const;
    /// Clicks, then goes as `goTo` does.
    void clickAndGoTo(std::string_view scene) const;
    /// Goes at once, with no fade.
    void cutTo(std::string_view scene) const { context_.engine.scenes().goTo(scene); }
    /// The navigation flash: clicks, sets the press lock, flashes the button's label and goes half a second
    /// later.
    void flashAndGoTo(Button& button, std::string_view scene);

    /// Makes an action one that the press lock covers. Only leaving the screen clears the lock.
    Action unlessLocked(Action action) const;
    /// Hands the button's presses to `handler`, unless the press lock is set.
    void onPress(Button& button, std::function<void(Button&)> handler) const;
    bool locked() const { return locked_; }

    Button& addBackArrow(std::string_view id, Action action = {});

    enum class Edge { Left, Right, Bottom };
    /// Brings an object to the place where it stands, from just beyond an edge of the screen.
    void slideIn(engine::Node& node, Edge edge, engine::Milliseconds time);
    /// Hides an object and brings it back to the opacity that it has.
    void fadeIn(engine::Node& node, engine::Milliseconds time, engine::Milliseconds delay = {});

private:
    Context& context_;
    std::string_view music_;
    PlayerRecord player_;
    bool locked_ = false;
};

} // namespace game
