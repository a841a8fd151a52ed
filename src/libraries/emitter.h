#pragma once

#include "engine/particle_emitter.h"

namespace game {

/// The embers behind a racing car.
inline constexpr engine::EmitterSettings kEmitter{
    .texture = "images/particle.png",
    .maxParticles = 100,
    .lifespan = engine::Milliseconds{1800},
    .angle = {.variance = 20},
    .speed = {.variance = 200},
    .radius = {.variance = 25},
    .startSize = {25, 5},
    .endSize = {5, 10},
    .startColor = {0.86F, 0.86F, 0.86F, 0.8F},
    .endColor = {0.8F, 0.2F, 0.1F, 0},
    .blend = engine::Blend::Add,
};

} // namespace game
