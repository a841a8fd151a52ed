#pragma once

#include "engine/group.h"
#include "engine/image.h"
#include "engine/scheduler.h"
#include "engine/shape.h"
#include "engine/text.h"

#include <memory>
#include <optional>
#include <string_view>

namespace engine {

/// A control that acts when a finger that came down on it lifts over it.
///
/// Its face is a picture or a shape. While it is held it shows its pressed picture, or darkens if it has
/// none. It is a group, centred on its origin: what is added to it moves and fades with it.
class Button : public Chainable<Button, Group> {
public:
    Button(Stage& stage, std::string_view image, Size size, std::string_view pressedImage = {});
    Button(Stage& stage, const SlicedPicture& picture, Size size);
    /// A rounded rectangle, with an outline if `outline` is not clear.
    Button(Stage& stage, Size size, Color fill, float cornerRadius = 0, Color outline = kClear);

    /// Writes `text` across the button. Unless the style has its own limit, it shrinks to fit the face.
    Button& labelled(std::string_view text, TextStyle style);
    /// Only for a button that has been labelled.
    Text& label() const { return *label_; }

    /// An action may replace itself.
    Button& onRelease(Action action);

    void draw(const Painter& painter) const override;
    std::optional<Appearance> appearance() const override { return shownFace().appearance(); }
    TouchReply touch(const Touch& touch) override;

private:
    Button(Stage& stage, std::unique_ptr<Node> face);

    const Node& shownFace() const { return pressed_ && pressedFace_ ? *pressedFace_ : *face_; }

    std::unique_ptr<Node> face_;
    std::unique_ptr<Node> pressedFace_;
    Text* label_ = nullptr;
    std::shared_ptr<Action> action_;
    std::optional<int> finger_;
    bool pressed_ = false;
};

} // namespace engine
