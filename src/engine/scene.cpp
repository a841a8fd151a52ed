/*
 * Gives a scene its group on the scene plane and a scope on the engine's scheduler.
 */
#include "engine/scene.h"

#include "engine/engine.h"

namespace engine {

Scene::Scene(Engine& engine) : view_(engine.plane(Plane::Scene).add<Group>()), scope_(engine.scheduler()) {}

} // namespace engine
