#pragma once

#include "engine/color.h"
#include "engine/geometry.h"
#include "engine/lifetime.h"
#include "engine/touch.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

class Group;
class Stage;
struct Painter;

/// What an object shows, for tools and tests that look at the screen without drawing it.
struct Appearance {
    std::string image;
    std::optional<std::string> text;
    std::optional<Color> fill;
};

/// The opacity of a touch area: enough to be touched, too little to be drawn.
inline constexpr float kUnseen = 0.01F;

/// An object of the display tree. Its group owns it; make one with `Group::add`.
///
/// It is placed by its centre unless it is given another anchor. Rotations are degrees, clockwise. At
/// opacity 0 it is neither drawn nor touchable; at `kUnseen` it is touchable and not drawn.
class Node {
public:
    explicit Node(Stage& stage) : stage_(stage) {}
    virtual ~Node() = default;

    Vec2 position() const { return position_; }
    float x() const { return position_.x; }
    float y() const { return position_.y; }
    Vec2 scale() const { return scale_; }
    float rotation() const { return rotation_; }
    float alpha() const { return alpha_; }
    /// Before scaling and rotation.
    Size size() const { return size_; }
    const std::string& id() const { return id_; }
    ControlRole role() const { return role_; }

    void setPosition(Vec2 position) { position_ = position; }
    void setX(float x) { position_.x = x; }
    void setY(float y) { position_.y = y; }
    void setScale(Vec2 scale) { scale_ = scale; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setRotation(float degrees) { rotation_ = degrees; }
    void setAlpha(float alpha) { alpha_ = alpha; }
    void setVisible(bool visible) { alpha_ = visible ? 1 : 0; }
    /// The point that is placed and turned about, in shares of the size: {0, 0} is the top left corner.
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    void setId(std::string_view id) { id_ = id; }
    void setRole(ControlRole role) { role_ = role; }
    /// A handler may replace itself.
    void onTouch(TouchHandler handler) { touchHandler_ = std::make_shared<TouchHandler>(std::move(handler)); }

    /// Takes the object and all in it off the stage. Safe inside any callback, its own included: the
    /// memory is freed when the frame ends.
    void remove();
    /// Expires when the object is removed.
    Lifetime::Watch watch() const { return lifetime_.watch(); }

    Stage& stage() const { return stage_; }
    Group* parent() const { return parent_; }
    virtual std::span<const std::unique_ptr<Node>> children() const { return {}; }

    /// The box that the object fills, in its own coordinates.
    Rect localBounds() const;
    /// The upright box around it, in its group's coordinates.
    Rect bounds() const { return toParent().apply(localBounds()); }
    Transform toParent() const { return Transform::of(position_, scale_, rotation_); }
    Transform toStage() const;
    /// The opacity with that of its groups.
    float shownAlpha() const;

    // What the stage asks of each kind of object.

    virtual void draw(const Painter&) const {}
    /// Nothing for an object that shows nothing of its own.
    virtual std::optional<Appearance> appearance() const { return std::nullopt; }
    /// Whether what lies in it is cut off at its bounds.
    virtual bool clips() const { return false; }
    virtual TouchReply touch(const Touch& touch);
    /// Whether it wants a moving finger that an object inside it holds.
    virtual bool takesOver(const Touch&) const { return false; }
    /// Whether it made use of a turn of the mouse wheel, given in content units.
    virtual bool wheel(float) { return false; }

protected:
    void setSize(Size size) { size_ = size; }

private:
    friend class Group;

    void endLifetimes();

    Stage& stage_;
    Group* parent_ = nullptr;
    Vec2 position_;
    Vec2 scale_{1, 1};
    Vec2 anchor_{0.5F, 0.5F};
    Size size_;
    float rotation_ = 0;
    float alpha_ = 1;
    std::string id_;
    ControlRole role_ = ControlRole::None;
    std::shared_ptr<TouchHandler> touchHandler_;
    Lifetime lifetime_;
};

/// Gives a kind of object setters that chain and keep its type: `add<Image>(...).at(x, y).hidden()`.
template <class Self, class Base = Node>
class Chainable : public Base {
public:
    using Base::Base;

    Self& at(Vec2 position)
    {
        this->setPosition(position);
        return self();
    }
    Self& at(float x, float y) { return at({x, y}); }
    Self& anchored(Vec2 anchor)
    {
        this->setAnchor(anchor);
        return self();
    }
    Self& withAlpha(float alpha)
    {
        this->setAlpha(alpha);
        return self();
    }
    Self& hidden() { return withAlpha(0); }
    Self& withId(std::string_view id)
    {
        this->setId(id);
        return self();
    }

private:
    Self& self() { return static_cast<Self&>(*this); }
};

// Anchors.
inline constexpr Vec2 kTopLeft{0, 0};
inline constexpr Vec2 kTopRight{1, 0};
inline constexpr Vec2 kLeftEdge{0, 0.5F};
inline constexpr Vec2 kRightEdge{1, 0.5F};
inline constexpr Vec2 kTopEdge{0.5F, 0};
inline constexpr Vec2 kBottomEdge{0.5F, 1};

} // namespace engine
