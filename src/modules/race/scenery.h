#pragma once

#include "engine/random.h"
#include "ui/street_tiles.h"
#include "ui/theme.h"

#include <array>
#include <string_view>
#include <vector>

namespace game {

/// The strip and the city behind it: a fixed set of pictures that scroll past and come round again.
class Scenery {
public:
    Scenery(Group& view, engine::Random& random);

    /// The y of the middle of the road.
    float roadY() const { return roadY_; }
    /// Where the car of the upper lane goes: on the road, but behind the divider.
    Group& farLane() const { return *farLane_; }

    /// One frame at `speed` content units a frame. Distant layers move less.
    void scroll(double speed);
    void moveFinishLine(double speed);
    float finishLineX() const { return finishline_->bounds().left; }

private:
    /// Three pictures in a ring: one that has left the screen goes `wrapStep` behind the one before it.
    struct Layer {
        std::array<Image*, 3> pictures;
        float wrapStep;
        float slowness = 1;
    };

    void addTiles(Group& view, const street::Tile& tile, Vec2 first);
    void addLamps(Group& view);
    void addSigns(Group& view, engine::Random& random);
    void addHoles(Group& view, engine::Random& random);
    void addAtTheStart(Group& view, std::string_view path, Size size, Vec2 place);
    /// The caller fills in its pictures.
    Layer& addLayer(float wrapStep, float slowness = 1);

    const ScreenMetrics& screen_;
    float roadY_;
    std::vector<Layer> layers_;
    std::vector<Image*> leftBehind_; ///< What stands only at the start.
    Image* finishline_ = nullptr;
    Group* farLane_ = nullptr;
};

} // namespace game
