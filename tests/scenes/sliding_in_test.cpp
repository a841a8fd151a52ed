#include "support/journey.h"

namespace game {
namespace {

/// Frames from a screen's start to the end of its last slide.
constexpr int kArrival = 80;
/// Enough for a navigation flash and the fade that follows it.
constexpr int kLeaving = 60;

using SlidingIn = Journey;

TEST_F(SlidingIn, AControlTappedWhileAnotherSlidesAcrossItIsTheOneTapped)
{
    struct Case {
        std::string_view screen;
        std::string_view id;
        std::string_view leadsTo;
    };
    // The story card passes both other cards, and the colour picker passes the back arrow.
    for (const auto& [screen, id, leadsTo] : {Case{scene::kRaceKinds, "training", scene::kStreetSetup},
                                              {scene::kRaceKinds, "championship", scene::kChampionships},
                                              {scene::kPainter, "gotoMenu", scene::kGarage}}) {
        for (int frame = 0; frame < kArrival; ++frame) {
            SCOPED_TRACE(testing::Message() << id << " in frame " << frame);
            open(screen);
            game().step(frame);
            const auto control = game().find(id);
            if (!control || !game().engine().screen().bounds().contains(control->centre))
                continue;
            game().tap(control->centre);
            game().step(kLeaving);
            EXPECT_EQ(game().scene(), leadsTo);
        }
    }
}

} // namespace
} // namespace game
