/*
 * Gives the overlay its own stage and a scope on its scheduler.
 */
#include "engine/overlay.h"

#include "engine/engine.h"

namespace engine {

Overlay::Overlay(Engine& engine, std::string_view name)
    : name_(name), stage_(engine.graphics(), engine.screen()), scope_(stage_.scheduler())
{}

} // namespace engine
