#pragma once

#include "engine/group.h"
#include "engine/owned.h"
#include "engine/scope.h"

namespace engine {

class Engine;

/// One screen of the game. Its constructor loads it and its destructor drops it: every visit builds it anew.
class Scene {
public:
    /// Before and after the fade.
    enum class Phase { Will, Did };

    explicit Scene(Engine& engine);
    virtual ~Scene() = default;

    /// Builds the screen into `view`.
    virtual void create() = 0;
    virtual void show(Phase) {}
    virtual void hide(Phase) {}

    Group& view() const { return *view_; }
    /// Everything started through it ends when the scene begins to hide.
    Scope& scope() { return scope_; }

private:
    Owned<Group> view_;
    Scope scope_;
};

} // namespace engine
