#pragma once

#include "modules/race/driving_model.h"
#include "ui/theme.h"

namespace game {

/// The strip along the bottom of the race: gear indicator, rev gauge with its shift light, boost gauge and
/// speed. It only shows what the driving model tells it.
class Instruments {
public:
    Instruments(Group& group, int gears);

    /// The y of the middle of the strip.
    static float centreLine(const ScreenMetrics& screen);

    void show(const DrivingModel& model);

private:
    void addGearIndicator(Group& group, Rect area, int gears);
    void addGauges(Group& group, Rect area, float bottom);

    Image* gearMarker_ = nullptr;
    Text* gearnumbertxt_ = nullptr;
    float firstBarY_ = 0;
    float barPitch_ = 0;
    Image* shiftlight_ = nullptr;
    Image* theniddlerpm_ = nullptr;
    Image* theniddlekmBoost_ = nullptr;
    Text* herospeedometertxt_ = nullptr;
};

} // namespace game
