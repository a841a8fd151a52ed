#pragma once

#include "engine/scope.h"
#include "engine/stage.h"

#include <string>
#include <string_view>

namespace engine {

class Engine;

/// A screen that is not the game's own: an alert, an ad. It lies over the game and takes all input, and the
/// game's clock and sound stand still beneath it. Show one with `Engine::open`.
class Overlay {
public:
    Overlay(Engine& engine, std::string_view name);
    virtual ~Overlay() = default;

    /// The back key was released.
    virtual void back() { close(); }
    /// Safe inside its own callbacks: it is dropped after they have returned.
    void close() { closed_ = true; }
    bool closed() const { return closed_; }

    const std::string& name() const { return name_; }
    Stage& stage() { return stage_; }

protected:
    Group& view() { return stage_.root(); }
    const ScreenMetrics& screen() const { return stage_.screen(); }
    /// On the overlay's own clock.
    Scope& scope() { return scope_; }

private:
    std::string name_;
    Stage stage_;
    Scope scope_;
    bool closed_ = false;
};

} // namespace engine
