#include "modules/race/scenery.h"

#include "engine/stage.h"

namespace game {
namespace {

constexpr float kTileWidth = 1440;
/// Tiles that have come round overlap. The pictures are drawn to join at both distances.
constexpr float kTileWrap = 1152;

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
    : screen_(view.stage().screen()), roadY_(screen_.cy + 20)
{
    const float left = screen_.left;
    const auto addTiles = [&](std::string_view path, float height, Vec2 first, float slowness) {
        addLayer(view, path, {kTileWidth, height}, first, kTileWidth, kTileWrap, slowness);
    };
    addTiles("images/sky2.png", 1160, {left + kTileWidth / 2, 380}, 100);
    addTiles("images/background_1.png", 1160, {screen_.cx, 430}, 20);
    addTiles("images/road_1.png", 250, {screen_.cx, roadY_}, 1);
    addTiles("images/grassbg.png", 402, {screen_.cx, roadY_ + 326}, 1);
    addLayer(view, "images/lights.png", {395, 250}, {left + 395, roadY_ - 230}, 1185, 1264);
    leftBehind_.push_back(
        &view.add<Image>("images/sign_tsagaki.png", Size{179, 200}).at(left + 179, roadY_ - 220));
    addSigns(view, random);
    addHoles(view, random);
    finishline_ = &view.add<Image>("images/finishlinef.png", Size{375, 240})
                       .at(screen_.cx + screen_.content.width, roadY_);
    farLane_ = &view.add<Group>();
    leftBehind_.push_back(&view.add<Image>("images/divider.png", Size{570, 60}).at(left + 285, roadY_ - 30));
}

void Scenery::addLayer(Group& view, std::string_view path, Size size, Vec2 first, float spacing,
                       float wrapStep, float slowness)
{
    Layer& layer = layers_.emplace_back(Layer{.wrapStep = wrapStep, .slowness = slowness});
    for (Image*& picture : layer.pictures) {
        picture = &view.add<Image>(path, size).at(first);
        first.x += spacing;
    }
}

void Scenery::addSigns(Group& view, engine::Random& random)
{
    constexpr float kSpacing = 980;
    float x = screen_.left;
    for (Image*& sign : layers_.emplace_back(Layer{.wrapStep = 1568}).pictures) {
        x += kSpacing;
        sign = &view.add<Image>(random.pick(kRandomsignTable), Size{49, 100}).at(x, roadY_ - 170);
    }
}

void Scenery::addHoles(Group& view, engine::Random& random)
{
    constexpr Size kSize{128, 64};
    const auto between = [&random](int lowest, int highest) {
        return static_cast<float>(random.between(lowest, highest));
    };
    float x = screen_.right - kSize.width / 2 - between(0, 100);
    for (Image*& hole : layers_.emplace_back(Layer{.wrapStep = 4096}).pictures) {
        hole = &view.add<Image>(random.pick(kRandomroaditemsTable), kSize);
        hole->at(x, roadY_ + between(-83, 83));
        x += between(10, 20) * kSize.width;
    }
}

void Scenery::scroll(double speed)
{
    const auto distance = static_cast<float>(speed);
    for (const Layer& layer : layers_) {
        for (Image* picture : layer.pictures)
            moveLeft(*picture, distance / layer.slowness);
        const Image* before = layer.pictures.back();
        for (Image* picture : layer.pictures) {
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
