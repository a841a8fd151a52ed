/*
 * Lays out the dashboard once and then moves its needles, gear marker, light and texts to match
 * the driving model. The constructor places the gauge frame first and works outwards from it, and
 * the two helpers fill the gear and gauge frames. They keep pointers to the items that change,
 * which `show` writes through, so those items have to outlive its calls. The speed and the gear
 * number stay blank until `show` first runs.
 */
#include "modules/race/instruments.h"

#include "engine/stage.h"

#include <string>
#include <string_view>

namespace game {
namespace {

constexpr float kFrameHeight = 100;
constexpr float kFrameGap = 10;
/// The base panel hangs this far over the screen's bottom edge.
constexpr float kOverhang = 10;

constexpr Size kRevGaugeSize{300, 236};
constexpr Size kBoostGaugeSize{150, 150};
constexpr Size kRevNeedleSize{11, 90};
constexpr Size kBoostNeedleSize{7, 57};
constexpr Size kShiftLightSize{110, 110};
// From the centre of the rev gauge's picture.
constexpr Vec2 kRevPivot{40, -5};
constexpr Vec2 kShiftLightPlace{-110, -40};
constexpr float kSpeedSize = 30;
/// `dashbItemsLength`: three digits of speed and the two gauges.
constexpr float kGaugeFrameWidth = 3 * kSpeedSize + kRevGaugeSize.width + kBoostGaugeSize.width;

/// Degrees of needle for each unit of the value shown. The gauges' faces are drawn to it.
constexpr double kNeedleTurn = -0.24497866;

constexpr engine::SlicedPicture frame(std::string_view path)
{
    return {path, {96, kFrameHeight}, 16};
}

/// More gears make thinner bars.
struct BarLayout {
    float height;
    float gap;
};

// Height and gap shrink together so that the stack keeps about the same height. Five gears give a
// pitch of 15 and a top bar 60 above the first, six give 11.8 and 59, seven give 9.7 and 58.
constexpr BarLayout barsFor(int gears)
{
    if (gears <= 5)
        return {kFrameHeight / 10, 5};
    return gears == 6 ? BarLayout{kFrameHeight / 12, 3.5F} : BarLayout{kFrameHeight / 15, 3};
}

Image& addNeedle(Group& group, Size size, Vec2 pivot)
{
    return group.add<Image>("images/velona.png", size).anchored(engine::kBottomEdge).at(pivot);
}

} // namespace

// Half the base panel's height, `ach / 5`, is taken off its lower edge. With an `ach` of 320 the
// centre lies 22 above the screen's bottom, and the panel, 64 high, ends 10 below it.
float Instruments::centreLine(const ScreenMetrics& screen)
{
    return screen.bottom + kOverhang - screen.ach / 10;
}

Instruments::Instruments(Group& group, int gears)
{
    const ScreenMetrics& screen = group.stage().screen();
    const float y = centreLine(screen);
    group.add<Shape>(Size{screen.acw, screen.ach / 5}, engine::kBlack).at(screen.cx, y);

    // The gauges stand a little right of the centre, and the other frames line up beside them.
    const Rect dashboardgaugerect =
        Rect::around({screen.cx + screen.acw / 12, y}, {kGaugeFrameWidth, kFrameHeight});
    // Each frame is placed from its neighbour's edge, so the order of these lines matters. With an
    // `acw` of 1200 the gauge frame runs from `cx` - 170 to `cx` + 370, and the gear frame, 140
    // wide, from `cx` - 320 to `cx` - 180.
    const auto leftOf = [](Rect other, float width) {
        return Rect{other.left - kFrameGap - width, other.top, other.left - kFrameGap, other.bottom};
    };
    const Rect dashboardgearrect = leftOf(dashboardgaugerect, screen.acw / 8 - 10);
    const Rect dashboardleftrect = leftOf(dashboardgearrect, screen.acw / 3);
    const Rect dashboardrightrect = Rect::from({dashboardgaugerect.right + kFrameGap, dashboardgaugerect.top},
                                               {screen.acw / 4, kFrameHeight});

    for (const Rect blank : {dashboardleftrect, dashboardrightrect})
        addFrame(group, frame("images/grey_frame.png"), blank);
    addGearIndicator(group, dashboardgearrect, gears);
    addGauges(group, dashboardgaugerect, screen.bottom + kOverhang);
}

void Instruments::addGearIndicator(Group& group, Rect area, int gears)
{
    addFrame(group, frame("images/gear_frame.png"), area);

    const BarLayout bars = barsFor(gears);
    const Size barSize{area.width() / 3, bars.height};
    const float barX = area.left + 15 + barSize.width / 2;
    firstBarY_ = area.centre().y + 30;
    barPitch_ = bars.height + bars.gap;
    for (int bar = 0; bar < gears; ++bar)
        group.add<Image>("images/bar1.png", barSize)
            .at(barX, firstBarY_ - static_cast<float>(bar) * barPitch_);
    gearMarker_ = &group.add<Image>("images/bar2.png", barSize).at(barX, firstBarY_);

    // On the squarest screens the word has to shrink to stay inside its frame.
    const float left = barX + barSize.width / 2 + 10;
    Text& geartext = group.add<Text>("GEAR", TextStyle{.size = 12, .fit = {area.right - 6 - left, 0}});
    // Uses the size after fitting, so a shrunken word still starts at `left`. The number below
    // takes its place from this one, so the word has to be placed first.
    geartext.at(left + geartext.size().width / 2, area.centre().y - geartext.size().height / 2);
    gearnumbertxt_ = &group.add<Text>("", TextStyle{.size = 20}).anchored(engine::kTopEdge);
    gearnumbertxt_->at(geartext.x(), geartext.bounds().bottom + 5);
}

void Instruments::addGauges(Group& group, Rect area, float bottom)
{
    addFrame(group, frame("images/red_frame.png"), area);

    const Vec2 revs{area.centre().x - area.width() / 6 + 20, bottom - kRevGaugeSize.height / 1.7F};
    // Half of both widths is 225, which sets the two pictures edge to edge: the rev gauge ends 150
    // right of its centre, where the boost gauge begins.
    const Vec2 boost{revs.x + (kRevGaugeSize.width + kBoostGaugeSize.width) / 2, bottom - 100};
    group.add<Image>("images/revclsnew.png", kRevGaugeSize).at(revs);
    group.add<Image>("images/boost.png", kBoostGaugeSize).at(boost);
    shiftlight_ =
        &group.add<Image>("images/redlight_shifter.png", kShiftLightSize).at(revs + kShiftLightPlace);
    theniddlekmBoost_ = &addNeedle(group, kBoostNeedleSize, boost);
    theniddlerpm_ = &addNeedle(group, kRevNeedleSize, revs + kRevPivot);

    const Vec2 speed{area.left + 60 + kSpeedSize / 2, area.centre().y - kSpeedSize / 2 + 5};
    herospeedometertxt_ = &group.add<Text>("", TextStyle{.size = kSpeedSize}).at(speed);
    group.add<Text>("km/h", TextStyle{.size = 20}).at(speed + Vec2{0, 25});
}

void Instruments::show(const DrivingModel& model)
{
    const DrivingModel::Readings& readings = model.readings();
    gearMarker_->setVisible(model.gear() > 0);
    // Third gear of five puts the marker two pitches, or 30, above the first bar. In gear 0 this
    // lands one pitch below the stack, which is why the marker is hidden then.
    gearMarker_->setY(firstBarY_ - static_cast<float>(model.gear() - 1) * barPitch_);
    gearnumbertxt_->setText(std::to_string(model.gear()));
    shiftlight_->setVisible(readings.shiftLight);
    // Revs count backwards, so the resting 870 turns the needle to about -213 degrees and it nears
    // 0 towards the redline. The boost needle rests at 740, or about -181 degrees.
    theniddlerpm_->setRotation(static_cast<float>(readings.revs * kNeedleTurn));
    theniddlekmBoost_->setRotation(static_cast<float>(readings.boost * kNeedleTurn));
    herospeedometertxt_->setText(std::to_string(readings.speed));
}

} // namespace game
