/*
 * Plays a short scene of moving scenery, two cars and a banner, then reports the end and closes.
 * The constructor adds the parts from back to front. Scenery, wheels and progress bar move through
 * `animate`, which hands them the share of the video played, while the cars cross the screen by a
 * transition of the same length.
 */
#include "services/video_ad.h"

#include "ui/street_tiles.h"

#include <array>
#include <cmath>

namespace game {
namespace {

constexpr engine::Milliseconds kLength = 5000ms;

struct Layer {
    street::Tile tile;
    float y;
};

constexpr auto kLayers =
    std::to_array<Layer>({{street::kSky, 456}, {street::kCity, 506}, {street::kRoad, 420}});
/// How far the road moves in the whole video.
constexpr float kRoadTravel = 7200;

constexpr int kRivalCar = 19;
constexpr int kWinningCar = 12;
// Where the bodies' bottom edges run.
constexpr float kFarLane = 358;
constexpr float kNearLane = 456;
constexpr float kWheelDegrees = 7000;

constexpr float kBannerHeight = 140;
constexpr float kBannerWidth = 880;
constexpr Size kIconSize{96, 96};

} // namespace

VideoAd::VideoAd(engine::Engine& engine, const GeneralTexts& texts, const PromotedGame& promoted,
                 Action onEnded)
    : ServiceOverlay(engine, "rewardedVideo", texts.advertisement)
{
    addScenery();
    // The car in the near lane comes from behind and wins.
    addCar(kRivalCar, kSea, kFarLane, screen().cx + 60, screen().cx - 160);
    // The rival slips from 60 right of the centre to 160 left of it, while this car ends 260 right
    // of it, 420 ahead.
    addCar(kWinningCar, kSunset, kNearLane, screen().left - 100, screen().cx + 260);
    addBanner(promoted);
    scope().after(kLength, [this, onEnded = std::move(onEnded)] {
        onEnded();
        close();
    });
}

void VideoAd::addScenery()
{
    for (const Layer& layer : kLayers) {
        const street::Tile& tile = layer.tile;
        auto& strip = body().add<Group>();
        // Two copies side by side: as the strip shifts left, the second fills the gap that the
        // first leaves.
        for (const float x : {0.0F, street::kTileWidth})
            strip.add<Image>(tile.picture, tile.size).anchored(engine::kLeftEdge).at(x, layer.y);
        // Slowness divides the travel, so a value of 4 would give 1800 over the video. The
        // remainder keeps the shift below one tile width, and the jump back does not show because
        // the copies are alike.
        animate([&strip, travel = kRoadTravel / tile.slowness, left = screen().left](float played) {
            strip.setX(left - std::fmod(played * travel, street::kTileWidth));
        });
    }
}

void VideoAd::addCar(int carId, Color paint, float laneY, float fromX, float toX)
{
    const CarCatalogue catalogue = CarCatalogue::defaults();
    Group& lane = body().add<Group>().at(fromX, laneY);
    // A list keeps its elements in place as it grows, so the reference held by the frame callback
    // stays valid when another car is added.
    CarView& car = cars_.emplace_back(lane, Vec2{}, CarView::Wheels::Plain);
    car.show(catalogue.generalinfo[carId], catalogue.upgradelook[carId], paint);
    animate([&car](float played) { car.turnWheels(played * kWheelDegrees); });
    scope().transition(lane, {.time = kLength, .x = toX});
}

void VideoAd::addBanner(const PromotedGame& promoted)
{
    const float top = screen().bottom - kBannerHeight;
    addFrame(body(), kFooterBar, {screen().left, top, screen().right, screen().bottom});

    Group& banner = body().add<Group>().at(screen().cx - kBannerWidth / 2, top);
    popIn(scope(), banner.add<Image>(promoted.icon, kIconSize).at(kIconSize.width / 2, 78));
    const float left = kIconSize.width + 24;
    const Size line{kBannerWidth - left, 0};
    banner.add<Text>(promoted.title, lettering(28, kGold, line)).anchored(engine::kLeftEdge).at(left, 44);
    banner.add<Text>(promoted.tagline, lettering(16, engine::kWhite, line))
        .anchored(engine::kLeftEdge)
        .at(left, 78);
    // The bar is placed by its centre, the texts by their left edge: with `left` at 120 and a line
    // of 760, it sits at 500.
    auto& bar = banner.add<ProgressBar>(line.width).at(left + line.width / 2, 112);
    animate([&bar](float played) { bar.fill(played); });
}

void VideoAd::animate(const std::function<void(float)>& pose)
{
    // Sets the starting pose at once, without waiting for the first frame callback.
    pose(0);
    // Dividing the durations evens out their units: 2.5 seconds over 5000 ms gives 0.5.
    scope().eachFrame(
        [this, pose] { pose(std::chrono::duration<float>(stage().scheduler().now()) / kLength); });
}

} // namespace game
