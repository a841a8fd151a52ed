/*
 * Draws a picture in one piece or, when it has a border, as a grid of nine pieces. Both
 * constructors go through the first, which fetches the texture; the second then adds the border
 * that makes draw choose the grid.
 */
#include "engine/image.h"

#include "engine/painter.h"
#include "engine/stage.h"

#include <algorithm>
#include <array>

namespace engine {

Image::Image(Stage& stage, std::string_view path, Size size)
    : Chainable(stage), path_(path), texture_(stage.graphics().picture(path))
{
    setSize(size);
}

Image::Image(Stage& stage, const SlicedPicture& picture, Size size) : Image(stage, picture.path, size)
{
    drawnSize_ = picture.size;
    border_ = picture.border;
}

Image& Image::tinted(Color tint)
{
    tint_ = tint;
    return *this;
}

void Image::draw(const Painter& painter) const
{
    if (border_ > 0)
        drawSlices(painter);
    else
        painter.picture(texture_, texture_.inked, localBounds().part(texture_.inked), tint_.value_or(kWhite));
}

void Image::drawSlices(const Painter& painter) const
{
    const Rect box = localBounds();
    // Capped at half the box so that opposite corners never overlap: a border of 20 in a box 30
    // wide becomes 15.
    const float border = std::min({border_, box.width() / 2, box.height() / 2});
    const std::array xs{box.left, box.left + border, box.right - border, box.right};
    const std::array ys{box.top, box.top + border, box.bottom - border, box.bottom};
    // Taken from the uncapped border and the drawn size: 20 of 100 gives cuts at 0.2 and 0.8,
    // whatever the box.
    const std::array us{0.0F, border_ / drawnSize_.width, 1 - border_ / drawnSize_.width, 1.0F};
    const std::array vs{0.0F, border_ / drawnSize_.height, 1 - border_ / drawnSize_.height, 1.0F};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            painter.picture(texture_, {us[column], vs[row], us[column + 1], vs[row + 1]},
                            {xs[column], ys[row], xs[column + 1], ys[row + 1]}, tint_.value_or(kWhite));
        }
    }
}

std::optional<Appearance> Image::appearance() const
{
    // An untinted image reports no fill, though it is drawn with white.
    return Appearance{.image = path_, .fill = tint_};
}

} // namespace engine
