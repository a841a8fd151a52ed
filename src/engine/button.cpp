/*
 * Draws a face and turns one finger's touches into a press. The touch that begins a press claims
 * the finger, later ones update the pressed look, and the lift decides whether the action runs.
 * Drawing reads the same pressed state to choose the face and its shade.
 */
#include "engine/button.h"

#include "engine/painter.h"

namespace engine {
namespace {

constexpr float kOutlineWidth = 3;
constexpr Size kLabelMargins{32, 14};
constexpr Color kPressedShade = Color::grey(0.7F);
/// How far a finger may slip off a button and still press it.
constexpr float kSlack = 16;

std::unique_ptr<Node> roundedFace(Stage& stage, Size size, Color fill, float cornerRadius, Color outline)
{
    auto face = std::make_unique<Shape>(stage, size, fill);
    face->rounded(cornerRadius).stroked(outline, outline.a > 0 ? kOutlineWidth : 0);
    return face;
}

} // namespace

Button::Button(Stage& stage, std::unique_ptr<Node> face) : Chainable(stage), face_(std::move(face))
{
    setSize(face_->size());
}

Button::Button(Stage& stage, std::string_view image, Size size, std::string_view pressedImage)
    : Button(stage, std::make_unique<Image>(stage, image, size))
{
    if (!pressedImage.empty())
        pressedFace_ = std::make_unique<Image>(stage, pressedImage, size);
}

Button::Button(Stage& stage, const SlicedPicture& picture, Size size)
    : Button(stage, std::make_unique<Image>(stage, picture, size))
{}

Button::Button(Stage& stage, Size size, Color fill, float cornerRadius, Color outline)
    : Button(stage, roundedFace(stage, size, fill, cornerRadius, outline))
{}

Button& Button::labelled(std::string_view text, TextStyle style)
{
    // A button of 200 by 60 leaves its text 168 by 46.
    if (style.fit == Size{})
        style.fit = {size().width - kLabelMargins.width, size().height - kLabelMargins.height};
    label_ = &add<Text>(text, style);
    return *this;
}

Button& Button::onRelease(Action action)
{
    // An empty action is stored as null, which touch checks before calling.
    action_ = action ? std::make_shared<Action>(std::move(action)) : nullptr;
    return *this;
}

void Button::draw(const Painter& painter) const
{
    const Color shade = pressed_ && !pressedFace_ ? kPressedShade : kWhite;
    shownFace().draw({painter.graphics, painter.toPixels, painter.tint * shade});
}

TouchReply Button::touch(const Touch& touch)
{
    if (touch.phase == TouchPhase::Began && !finger_) {
        finger_ = touch.finger;
        pressed_ = true;
        return TouchReply::Hold;
    }
    // While one finger holds the button, others are swallowed without changing its state.
    if (touch.finger != finger_)
        return TouchReply::Consume;

    // The position is mapped into the button's own coordinates, so the slack scales with the
    // button.
    const bool over = localBounds().grownBy(kSlack).contains(toStage().undo(touch.position));
    pressed_ = over && !touch.lifted();
    if (touch.lifted())
        finger_.reset();
    // The action may call onRelease, which would otherwise destroy the function while it is
    // running.
    const auto action = action_; // kept while it runs
    // Only Ended acts; a lift in another phase just lets go. A button faded to nothing does not
    // act either.
    if (touch.phase == TouchPhase::Ended && over && shownAlpha() > 0 && action)
        (*action)();
    return TouchReply::Consume;
}

} // namespace engine
