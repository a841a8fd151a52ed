#pragma once

#include "services/progress_bar.h"
#include "services/promoted_games.h"
#include "services/service_overlay.h"
#include "texts/general_texts.h"
#include "ui/car_view.h"

#include <functional>
#include <list>

namespace game {

/// Five seconds of a drag race over a banner for one game. Played to its end, it calls `onEnded` and closes
/// itself; closed earlier, it calls nothing.
class VideoAd final : public ServiceOverlay {
public:
    VideoAd(engine::Engine& engine, const GeneralTexts& texts, const PromotedGame& promoted, Action onEnded);

private:
    void addScenery();
    void addCar(int carId, Color paint, float laneY, float fromX, float toX);
    void addBanner(const PromotedGame& promoted);
    /// Calls `pose` now and in every frame, with the share of the video that has been played.
    void animate(const std::function<void(float)>& pose);

    std::list<CarView> cars_;
};

} // namespace game
