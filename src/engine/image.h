#pragma once

#include "engine/node.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Texture;

/// A picture whose corners keep their size however far it is stretched: a button, a frame, a bubble.
struct SlicedPicture {
    std::string_view path;
    Size size;    ///< As it was drawn, in content units.
    float border; ///< How far the corners reach in from each edge.
};

/// A picture stretched to a size.
class Image : public Chainable<Image> {
public:
    Image(Stage& stage, std::string_view path, Size size);
    Image(Stage& stage, const SlicedPicture& picture, Size size);

    using Node::setSize;
    /// Multiplies the picture's colours.
    Image& tinted(Color tint);

    void draw(const Painter& painter) const override;
    std::optional<Appearance> appearance() const override;

private:
    void drawSlices(const Painter& painter) const;

    std::string path_;
    const Texture& texture_;
    std::optional<Color> tint_;
    Size drawnSize_;
    float border_ = 0;
};

} // namespace engine
