/*
 * Builds the race's backdrop once and then keeps moving those same pictures left. The constructor
 * adds them from back to front, since a later picture is drawn over an earlier one. What repeats
 * goes into layers of three pictures, which scroll() moves and brings round again; what stands at
 * the start scrolls away for good. The finish line is in neither list and moves only through
 * moveFinishLine(). Heights on the street are taken from roadY_, and y grows downward, so a rise
 * is subtracted.
 */
#include "modules/race/scenery.h"

#include "engine/stage.h"

namespace game {
namespace {

/// From the middle of the screen down to the middle of the road.
constexpr float kRoadDrop = 20;
constexpr float kSkyY = 380;
constexpr float kCityY = 430;
/// Tiles that have come round overlap. The pictures are drawn to join at both distances.
constexpr float kTileWrap = 1152;

constexpr Size kFinishLineSize{375, 240};
constexpr Size kBillboardSize{179, 200};
constexpr Size kDividerSize{570, 60};
// From where the middle of the road meets the screen's left edge.
constexpr Vec2 kBillboardPlace{kBillboardSize.width, -220};
// Half its own width puts the divider's left edge on the screen's.
constexpr Vec2 kDividerPlace{kDividerSize.width / 2, -30};

constexpr std::array<std::string_view, 5> kRandomsignTable{
    "images/signs_02.png", "images/signs_04.png", "images/signs_07.png",
    "images/signs_09.png", "images/signs_11.png",
};
constexpr std::array<std::string_view, 6> kRandomroaditemsTable{
    "images/hole01.png", "images/hole02.png", "images/hole03.png",
    "images/hole04.png", "images/hole05.png", "images/hole06.png",
};

void moveLeft(Image& picture, float distance)
{
    picture.setX(picture.x() - distance);
}

} // namespace

Scenery::Scenery(Group& view, engine::Random& random)
    : screen_(view.stage().screen()), roadY_(screen_.cy + kRoadDrop)
{
    addTiles(view, street::kSky, {screen_.left + street::kTileWidth / 2, kSkyY});
    addTiles(view, street::kCity, {screen_.cx, kCityY});
    addTiles(view, street::kRoad, {screen_.cx, roadY_});
    // Half of the two heights together sets the verge's top edge against the road's bottom edge.
    addTiles(view, street::kVerge,
             {screen_.cx, roadY_ + (street::kRoad.size.height + street::kVerge.size.height) / 2});
    addLamps(view);
    addAtTheStart(view, "images/sign_tsagaki.png", kBillboardSize, kBillboardPlace);
    addSigns(view, random);
    addHoles(view, random);
    // In no layer, so scroll() leaves it where it is, a full content width right of the middle.
    finishline_ = &view.add<Image>("images/finishlinef.png", kFinishLineSize)
                       .at(screen_.cx + screen_.content.width, roadY_);
    // Has to come after the road and before the divider, or the upper car would be drawn on the
    // wrong side of one of them.
    farLane_ = &view.add<Group>();
    addAtTheStart(view, "images/divider.png", kDividerSize, kDividerPlace);
}

void Scenery::addTiles(Group& view, const street::Tile& tile, Vec2 first)
{
    for (Image*& picture : addLayer(kTileWrap, tile.slowness).pictures) {
        picture = &view.add<Image>(tile.picture, tile.size).at(first);
        first.x += tile.size.width;
    }
}

void Scenery::addLamps(Group& view)
{
    constexpr Size kSize{395, 250};
    constexpr float kRise = 230;
    // 1185 between lamps at first, then kWrap, 1264, for those that have come round.
    constexpr float kSpacing = 3 * kSize.width;
    constexpr float kWrap = 1264;
    float x = screen_.left + kSize.width;
    for (Image*& lamp : addLayer(kWrap).pictures) {
        lamp = &view.add<Image>("images/lights.png", kSize).at(x, roadY_ - kRise);
        x += kSpacing;
    }
}

void Scenery::addSigns(Group& view, engine::Random& random)
{
    constexpr Size kSize{49, 100};
    constexpr float kRise = 170;
    constexpr float kSpacing = 980;
    constexpr float kWrap = 1568;
    float x = screen_.left;
    for (Image*& sign : addLayer(kWrap).pictures) {
        x += kSpacing;
        // Picked only here, and repeats are possible. A sign that comes round keeps its picture.
        sign = &view.add<Image>(random.pick(kRandomsignTable), kSize).at(x, roadY_ - kRise);
    }
}

void Scenery::addHoles(Group& view, engine::Random& random)
{
    constexpr Size kSize{128, 64};
    constexpr int kMostInset = 100; // of the first, from the screen's right edge
    constexpr int kSpread = 83;     // to either side of the middle of the road
    constexpr int kLeastGap = 10;   // in holes' widths
    constexpr int kMostGap = 20;
    constexpr float kWrap = 4096;
    const auto between = [&random](int lowest, int highest) {
        return static_cast<float>(random.between(lowest, highest));
    };
    // Half a width keeps the first hole wholly in view, its right edge 0 to 100 short of the
    // screen's.
    float x = screen_.right - kSize.width / 2 - between(0, kMostInset);
    for (Image*& hole : addLayer(kWrap).pictures) {
        hole = &view.add<Image>(random.pick(kRandomroaditemsTable), kSize);
        hole->at(x, roadY_ + between(-kSpread, kSpread));
        // From middle to middle: 10 to 20 widths of 128 make 1280 to 2560.
        x += between(kLeastGap, kMostGap) * kSize.width;
    }
}

void Scenery::addAtTheStart(Group& view, std::string_view path, Size size, Vec2 place)
{
    leftBehind_.push_back(&view.add<Image>(path, size).at(Vec2{screen_.left, roadY_} + place));
}

// The reference points into layers_, and the next call may reallocate it, so the pictures must be
// filled in before another layer is added.
Scenery::Layer& Scenery::addLayer(float wrapStep, float slowness)
{
    return layers_.emplace_back(Layer{.wrapStep = wrapStep, .slowness = slowness});
}

void Scenery::scroll(double speed)
{
    const auto distance = static_cast<float>(speed);
    for (const Layer& layer : layers_) {
        for (Image* picture : layer.pictures)
            moveLeft(*picture, distance / layer.slowness);
        // The ring closes here: the picture before the first is the last. The whole layer has to
        // have moved by now, or a gap measured from a neighbour still to move would come out one
        // step too wide.
        const Image* before = layer.pictures.back();
        for (Image* picture : layer.pictures) {
            // Waits until the right edge is out of view. The new place depends on the neighbour,
            // not on how far the picture overshot: with a wrapStep of 1264 and a neighbour at 2000
            // it is 3264.
            if (picture->x() + picture->size().width / 2 < screen_.left)
                picture->setX(before->x() + layer.wrapStep);
            before = picture;
        }
    }
    for (Image* picture : leftBehind_)
        moveLeft(*picture, distance);
}

void Scenery::moveFinishLine(double speed)
{
    moveLeft(*finishline_, static_cast<float>(speed));
}

} // namespace game
