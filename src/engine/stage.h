#pragma once

#include "engine/graphics.h"
#include "engine/group.h"
#include "engine/scheduler.h"
#include "engine/screen_metrics.h"
#include "engine/touch_router.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

/// An object as it stands on the screen.
struct ShownObject : Appearance {
    std::string id;
    Vec2 centre; ///< On the stage.
    Size size;   ///< After scaling, before rotation.
    float rotation = 0;
    float alpha = 1; ///< With that of its groups.

    Rect bounds() const { return Rect::around(centre, size); }
};

/// A display tree with its own clock and its own fingers. The game has one, and so has each overlay.
class Stage {
public:
    Stage(Graphics& graphics, const ScreenMetrics& screen);
    ~Stage();

    Graphics& graphics() const { return graphics_; }
    const ScreenMetrics& screen() const { return screen_; }
    Group& root() { return root_; }
    Scheduler& scheduler() { return scheduler_; }
    TouchRouter& touches() { return touches_; }

    /// Draws onto a surface of that many pixels.
    void draw(Size surface) const;
    /// Appends what `draw` would show, back to front, and what lies beyond the screen's edges.
    void list(std::vector<ShownObject>& objects) const;

    /// Keeps a removed object until `sweep`, since one of its callbacks may still be running.
    void discard(std::unique_ptr<Node> node) { discarded_.push_back(std::move(node)); }
    void sweep();

private:
    Graphics& graphics_;
    ScreenMetrics screen_;
    Scheduler scheduler_;
    std::vector<std::unique_ptr<Node>> discarded_;
    Group root_;
    TouchRouter touches_;
};

} // namespace engine
