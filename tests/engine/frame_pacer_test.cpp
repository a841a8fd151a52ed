/*
 * Runs FramePacer through a simulated main loop in which time is just a number, so 100 seconds of
 * play need no real waiting. Loop asks the pacer how many logic frames are due, rounds the time up
 * to the next refresh when there are some, and otherwise jumps to the moment the pacer names. The
 * tests then judge the list of frames per picture.
 */
#include "engine/frame_pacer.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numeric>
#include <random>

namespace engine {
namespace {

using Seconds = FramePacer::Seconds;

/// The main loop on a fake clock. Presenting waits for the next refresh, and every wait ends up to 2 ms late.
class Loop {
public:
    /// The first frame comes `phase` of the way through a refresh.
    Loop(double hertz, double phase) : hertz_(hertz), now_((1000 + phase) / hertz)
    {
        // The pacer hears a whole number, 59 for 59.94 Hz, while the clock refreshes at the true
        // rate, so it has to cope with a rate that is slightly off.
        pacer_.setRefreshRate(std::floor(hertz));
    }

    /// The frames of logic before each picture.
    std::vector<int> run(double seconds)
    {
        std::vector<int> pictures;
        for (const double end = now_ + seconds; now_ < end; now_ += jitter_(dice_)) {
            if (const int frames = pacer_.framesDue(Seconds(now_))) {
                pictures.push_back(frames);
                now_ = std::ceil(now_ * hertz_) / hertz_;
            } else {
                EXPECT_GT(pacer_.nextFrameAt().count(), now_) << "the loop would spin";
                now_ = pacer_.nextFrameAt().count();
            }
        }
        return pictures;
    }
    void stall(double seconds) { now_ += seconds; }

private:
    FramePacer pacer_;
    double hertz_;
    double now_;
    std::mt19937 dice_;
    std::uniform_real_distribution<double> jitter_{1e-5, 0.002};
};

int total(const std::vector<int>& pictures)
{
    return std::accumulate(pictures.begin(), pictures.end(), 0);
}

TEST(Pacing, GivesSixtyFramesASecondOnAnyDisplay)
{
    for (const double hertz : {30.0, 50.0, 60.0, 75.0, 120.0, 144.0})
        EXPECT_NEAR(total(Loop(hertz, 0.3).run(100)), 6000, 3) << hertz;
}

TEST(Pacing, NearSixtyHertzEveryRefreshShowsOneNewFrame)
{
    for (const double hertz : {59.94, 60.0, 60.05}) {
        for (const double phase : {0.05, 0.45, 0.5, 0.55, 0.95}) {
            Loop loop(hertz, phase);
            loop.run(1);
            const std::vector<int> pictures = loop.run(100);
            EXPECT_NEAR(static_cast<double>(pictures.size()), 100 * hertz, 1.5) << hertz << " " << phase;
            // Zeros are not recorded, so a sum equal to the count means that each picture showed
            // exactly one frame.
            EXPECT_EQ(total(pictures), std::ssize(pictures)) << hertz << " " << phase;
        }
    }
}

TEST(Pacing, TimeLostInAStallIsGivenUp)
{
    for (const double hertz : {30.0, 59.94, 60.0, 144.0}) {
        Loop loop(hertz, 0.3);
        loop.run(1);
        loop.stall(0.5);
        const std::vector<int> pictures = loop.run(1);
        // Half a second is 30 logic frames, and a pacer that caught up would hand some of them
        // over here.
        EXPECT_EQ(pictures.front(), 1) << hertz;
        EXPECT_NEAR(total(pictures), 60, 2) << hertz;
    }
}

} // namespace
} // namespace engine
