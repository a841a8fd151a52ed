#pragma once

#include "ui/theme.h"

#include <array>

namespace game {

/// The gantry in the top right corner.
class StartLights {
public:
    enum class Lamp { Off, Red, Yellow, Green };

    explicit StartLights(Group& view);

    Lamp lamp() const { return lamp_; }
    /// Lights the next lamp. On green the gantry fades away upward.
    void step();

private:
    Image& picture(Lamp lamp) const { return *pictures_.at(static_cast<std::size_t>(lamp)); }

    std::array<Image*, 4> pictures_{};
    Lamp lamp_ = Lamp::Off;
    Scope scope_;
};

} // namespace game
