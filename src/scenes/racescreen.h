#pragma once

#include "modules/race/race_driver.h"
#include "scenes/common/screen.h"

#include <optional>

namespace game {

/// The screen on which one race runs. It hosts the race driver, and turns the result panel's answer into the
/// next screen.
class RaceScreen final : public Screen {
public:
    /// The race's music starts with the green light.
    explicit RaceScreen(Context& context) : Screen(context, music::kNone) {}

    void create() override;
    void show(Phase phase) override;
    void hide(Phase phase) override;

private:
    void raceBackFunction();
    void raceRouterFunction();
    void goToNextRace();

    std::optional<RaceDriver> driver_;
    Button* backBtnRaceScreen_ = nullptr;
};

} // namespace game
