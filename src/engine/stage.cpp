/*
 * Walks a stage's tree from the root down, either to draw it or to list it, and frees removed
 * objects. Both walks visit a node before its children, which gives back-to-front order, and a
 * clipping node narrows the area for what it holds. Removed objects wait in `discarded_` until
 * `sweep` frees them.
 */
#include "engine/stage.h"

#include "engine/painter.h"

#include <limits>
#include <utility>

namespace engine {
namespace {

/// In pixels: how far an outline or a shadow may reach beyond an object's bounds.
constexpr float kOverhang = 16;

void drawTree(const Node& node, const Painter& outer, Rect clip)
{
    // Alpha multiplies on the way down: 0.5 inside 0.5 draws at 0.25. An unseen group takes its
    // children with it.
    const float alpha = outer.tint.a * node.alpha();
    if (alpha <= kUnseen)
        return;
    const Painter painter{outer.graphics, outer.toPixels * node.toParent(), kWhite.withAlpha(alpha)};
    if (painter.toPixels.xAxis == Vec2{} || painter.toPixels.yAxis == Vec2{})
        return; // scaled to nothing
    const Rect area = painter.toPixels.apply(node.localBounds());
    // Only the node's own drawing is skipped; its children may lie outside its bounds.
    if (area.grownBy(kOverhang).touches(clip))
        node.draw(painter);

    const Rect inner = node.clips() ? area.within(clip) : clip;
    if (inner.empty())
        return;
    if (node.clips())
        painter.graphics.clipTo(inner);
    for (const auto& child : node.children())
        drawTree(*child, painter, inner);
    // Puts back the outer clip for the siblings still to be drawn.
    if (node.clips())
        painter.graphics.clipTo(clip);
}

void listTree(const Node& node, float outerRotation, Rect clip, std::vector<ShownObject>& objects)
{
    if (node.alpha() <= 0)
        return;
    const Transform toStage = node.toStage();
    const Rect area = toStage.apply(node.localBounds());
    const float rotation = outerRotation + node.rotation();
    if (auto appearance = node.appearance(); appearance && area.touches(clip)) {
        const Vec2 scale = toStage.scale();
        const Size size{node.size().width * scale.x, node.size().height * scale.y};
        objects.push_back(
            {std::move(*appearance), node.id(), area.centre(), size, rotation, node.shownAlpha()});
    }
    for (const auto& child : node.children())
        listTree(*child, rotation, node.clips() ? area.within(clip) : clip, objects);
}

} // namespace

// `scheduler_` and `discarded_` are declared before `root_`, so they are ready before the tree and
// outlive it.
Stage::Stage(Graphics& graphics, const ScreenMetrics& screen)
    : graphics_(graphics), screen_(screen), root_(*this), touches_(root_)
{}

Stage::~Stage()
{
    // Off the stage first, since an object that is being freed may remove its neighbours.
    while (!root_.children().empty())
        root_.children().back()->remove();
    sweep();
}

void Stage::draw(Size surface) const
{
    const Transform toPixels = screen_.toPixels(surface);
    const Rect picture = toPixels.apply(screen_.bounds());
    graphics_.clipTo(picture);
    drawTree(root_, {graphics_, toPixels, kWhite}, picture);
}

void Stage::list(std::vector<ShownObject>& objects) const
{
    // With so large a starting area, an object beyond the screen's edges is still listed.
    listTree(root_, 0, Rect{}.grownBy(std::numeric_limits<float>::max()), objects);
}

// The list is moved out before it is freed, so that an object discarded meanwhile joins a fresh
// list and is freed on the next turn.
void Stage::sweep()
{
    // Freeing an object can remove others that it kept on the stage.
    while (!discarded_.empty())
        std::exchange(discarded_, {}).clear();
}

} // namespace engine
