#pragma once

#include "modules/moduleimprove.h"
#include "scenes/common/car_screen.h"
#include "scenes/common/speaker.h"
#include "scenes/common/stat_panel.h"

#include <optional>

namespace game {

/// The workshop: the driven car with its figures, and a strip of the kinds of part, each of which opens the
/// parts box.
class WorkshopScreen final : public CarScreen {
public:
    explicit WorkshopScreen(Context& context);

    void create() override;
    void show(Phase phase) override;
    void hide(Phase phase) override;

private:
    void addStats();
    void addMechanic();
    void addKindStrip();
    void addButtons();

    /// Opens the parts box of a kind.
    void checkwidgetscroll(PartKind kind);
    void workshopButtonFunction(Button& button);
    /// Each frame: answers a pick or a purchase once, and greets again when the box has been closed.
    void applyImprovementFunction();
    /// Runs at the purchase itself, so that no way of leaving the screen can come between paying and fitting.
    void fit(PartKind kind, const Part& part, Coins coinsLeft);
    /// Dims the icon of the open kind, if there is one, and has its mechanic speak of it.
    void presentKind(std::optional<PartKind> open);

    SharedState::Workshop& shared_;
    PartsBox partsBox_;
    StatPanel* stats_ = nullptr;
    Speaker* mechanic_ = nullptr;
    PerPartKind<Image*> icons_;
};

} // namespace game
