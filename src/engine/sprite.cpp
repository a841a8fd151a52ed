/*
 * Shows one frame of a sheet, worked out from the time since `play` rather than stored, so `draw`
 * and `appearance` agree at a given moment.
 */
#include "engine/sprite.h"

#include "engine/painter.h"
#include "engine/stage.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace engine {

Sprite::Sprite(Stage& stage, const ImageSheet& sheet)
    : Chainable(stage), sheet_(sheet), texture_(stage.graphics().picture(sheet.path))
{
    setSize(sheet.frames.front().size());
}

void Sprite::play(const Sequence& sequence)
{
    sequence_ = sequence;
    started_ = stage().scheduler().now();
}

int Sprite::frame() const
{
    // This also keeps the default `time` of 0 out of the division below.
    if (sequence_.count == 1)
        return sequence_.first;
    // With 4 frames in 800 ms, 1000 ms gives step 5: a loop shows its second frame, otherwise the
    // fourth stays.
    const std::int64_t step = (stage().scheduler().now() - started_) * sequence_.count / sequence_.time;
    const std::int64_t count = sequence_.count;
    return sequence_.first + static_cast<int>(sequence_.loops ? step % count : std::min(step, count - 1));
}

void Sprite::draw(const Painter& painter) const
{
    const Rect rect = frameRect();
    const Size whole = sheet_.size;
    const Rect source{rect.left / whole.width, rect.top / whole.height, rect.right / whole.width,
                      rect.bottom / whole.height};
    // A frame of another size than the first is centred in the sprite's bounds.
    painter.picture(texture_, source, Rect::around(localBounds().centre(), rect.size()), kWhite);
}

std::optional<Appearance> Sprite::appearance() const
{
    if (frameRect().empty())
        return std::nullopt;
    return Appearance{.image = std::string(sheet_.path)};
}

} // namespace engine
