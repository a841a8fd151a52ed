/*
 * Works out placement and opacity by climbing through the parents, and takes a node off the stage
 * together with its subtree.
 */
#include "engine/node.h"

#include "engine/stage.h"

namespace engine {

void Node::remove()
{
    if (lifetime_.ended() || !parent_)
        return;
    // Comes before the release, so that watchers of the whole subtree already find it gone.
    endLifetimes();
    stage_.discard(parent_->release(*this));
}

void Node::endLifetimes()
{
    lifetime_.end();
    for (const auto& child : children())
        child->endLifetimes();
}

Rect Node::localBounds() const
{
    // A centred 100 by 40 object spans -50 to 50 and -20 to 20.
    return Rect::from({-anchor_.x * size_.width, -anchor_.y * size_.height}, size_);
}

Transform Node::toStage() const
{
    return parent_ ? parent_->toStage() * toParent() : toParent();
}

float Node::shownAlpha() const
{
    return parent_ ? parent_->shownAlpha() * alpha_ : alpha_;
}

TouchReply Node::touch(const Touch& touch)
{
    const auto handler = touchHandler_; // kept while it runs
    return handler && *handler ? (*handler)(touch) : TouchReply::Pass;
}

} // namespace engine
