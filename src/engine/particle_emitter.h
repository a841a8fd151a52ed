#pragma once

#include "engine/clock.h"
#include "engine/graphics.h"
#include "engine/node.h"

#include <optional>
#include <string_view>

namespace engine {

/// A value and how far each particle may differ from it, either way.
struct Varied {
    float value = 0;
    float variance = 0;
};

/// What an emitter sends out. A particle goes from its start size and colour to its end ones as it ages.
struct EmitterSettings {
    std::string_view texture;
    int maxParticles = 0;
    Milliseconds lifespan{0};
    Varied angle;  ///< Degrees, clockwise from the x axis.
    Varied speed;  ///< Content units a second.
    Varied radius; ///< How far from the emitter a particle is born.
    Varied startSize;
    Varied endSize;
    Color startColor;
    Color endColor;
    Blend blend = Blend::Normal;
};

/// An endless stream of particles. Each is worked out from the clock and its own number when it is drawn,
/// so a hidden emitter costs nothing and the game's random numbers are left alone.
class ParticleEmitter : public Chainable<ParticleEmitter> {
public:
    ParticleEmitter(Stage& stage, const EmitterSettings& settings);

    void draw(const Painter& painter) const override;
    std::optional<Appearance> appearance() const override;

private:
    EmitterSettings settings_;
    const Texture& texture_;
    Frames started_;
};

} // namespace engine
