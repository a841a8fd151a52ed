#pragma once

#include "modules/context.h"
#include "ui/theme.h"

namespace game {

/// Books a race's outcome and shows it. Make it before the race, and drop it before its group is removed.
class ResultPanel {
public:
    explicit ResultPanel(Context& context) : context_(context) {}

    /// The player's answer goes to `racecompletePhase`.
    void raceCompleteShowItems(Group&) { context_.state.outcome.racecompletePhase = AfterRace::Next; }

private:
    Context& context_;
};

} // namespace game
