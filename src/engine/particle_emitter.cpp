/*
 * Draws a stream of particles without storing any of them. Each draw derives from the time since
 * the emitter was made which particle numbers are alive, then seeds a generator with each number
 * and rolls that particle's traits again. A particle therefore keeps its path from frame to frame,
 * as long as the rolls stay in the same order.
 */
#include "engine/particle_emitter.h"

#include "engine/painter.h"
#include "engine/stage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

namespace engine {
namespace {

/// A particle's own random numbers, the same in every frame of its life.
std::minstd_rand diceOf(std::int64_t particle)
{
    // Knuth's multiplicative hash: with neighbouring seeds the first rolls would be nearly equal.
    constexpr std::uint32_t kScatter = 2654435761U;
    const std::uint32_t seed = static_cast<std::uint32_t>(particle) * kScatter;
    return std::minstd_rand(seed);
}

} // namespace

ParticleEmitter::ParticleEmitter(Stage& stage, const EmitterSettings& settings)
    : Chainable(stage),
      settings_(settings),
      texture_(stage.graphics().picture(settings.texture)),
      started_(stage.scheduler().now())
{}

void ParticleEmitter::draw(const Painter& painter) const
{
    const double lifespan = std::chrono::duration<double>(settings_.lifespan).count();
    const double now = std::chrono::duration<double>(stage().scheduler().now() - started_).count();
    // The time between births: 10 particles living 2 seconds are born 0.2 seconds apart.
    const double interval = lifespan / settings_.maxParticles;
    const auto newest = static_cast<std::int64_t>(now / interval);

    // At 3.1 seconds in that example the newest is 15 and the oldest 6, aged 0.1 and 1.9 seconds.
    // Early on, the floor of 0 keeps out numbers that were never born.
    const auto oldest = std::max<std::int64_t>(0, newest - settings_.maxParticles + 1);
    for (std::int64_t number = oldest; number <= newest; ++number) {
        std::minstd_rand dice = diceOf(number);
        const auto roll = [&dice](Varied varied) {
            return varied.value + varied.variance * std::uniform_real_distribution<float>(-1, 1)(dice);
        };
        const auto age = static_cast<float>(now - static_cast<double>(number) * interval);
        const auto share = static_cast<float>(age / lifespan);
        const Vec2 heading = direction(roll(settings_.angle));
        const float born = roll(settings_.radius);
        const Vec2 place = heading * (born + roll(settings_.speed) * age);
        // Rolled before the call below, since C++ does not fix the order in which arguments are
        // evaluated.
        const float startSize = roll(settings_.startSize);
        const float side = std::lerp(startSize, roll(settings_.endSize), share);
        painter.picture(texture_, {0, 0, 1, 1}, Rect::around(place, {side, side}),
                        mix(settings_.startColor, settings_.endColor, share), settings_.blend);
    }
}

std::optional<Appearance> ParticleEmitter::appearance() const
{
    return Appearance{.image = std::string(settings_.texture)};
}

} // namespace engine
