#pragma once

#include "engine/device.h"
#include "engine/overlay.h"

#include <optional>

namespace platform {

/// The system's alert box, drawn over the game. Each button's id is its label.
class AlertDialog final : public engine::Overlay {
public:
    AlertDialog(engine::Engine& engine, engine::Alert alert);

    void back() override { answer(std::nullopt); }

private:
    void answer(std::optional<int> button);

    engine::Alert alert_;
};

} // namespace platform
