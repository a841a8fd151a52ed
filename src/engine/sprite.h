#pragma once

#include "engine/clock.h"
#include "engine/node.h"

#include <optional>
#include <span>
#include <string_view>

namespace engine {

struct Texture;

/// One picture that holds many frames. A frame may be empty.
struct ImageSheet {
    std::string_view path;
    Size size;                    ///< In content units, like the frames; the picture may have fewer pixels.
    std::span<const Rect> frames; ///< Must last for the run.
};

/// A run of frames of a sheet.
struct Sequence {
    int first = 1; ///< Counted from 1.
    int count = 1;
    Milliseconds time{0};
    bool loops = false; ///< Otherwise it stays on its last frame.
};

/// An animated picture. Its frame is worked out from the clock, so it costs nothing while it is hidden.
class Sprite : public Chainable<Sprite> {
public:
    /// Shows the sheet's first frame.
    Sprite(Stage& stage, const ImageSheet& sheet);

    /// Starts `sequence` from its first frame.
    void play(const Sequence& sequence);
    /// The frame on show, counted from 1.
    int frame() const;

    void draw(const Painter& painter) const override;
    std::optional<Appearance> appearance() const override;

private:
    Rect frameRect() const { return sheet_.frames[static_cast<std::size_t>(frame() - 1)]; }

    ImageSheet sheet_;
    const Texture& texture_;
    Sequence sequence_;
    Frames started_{0};
};

} // namespace engine
