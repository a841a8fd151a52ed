/*
 * Plays a tune through engine::Audio and the real mixer, and judges the mixed samples by number.
 * Each test starts the tune on channel 1, runs frames with mix and compares the samples with the
 * decoded file or with silence.
 */
#include "engine/audio.h"
#include "platform/asset_folder.h"
#include "platform/openal_output.h"

#include <gtest/gtest.h>

#include <cmath>

namespace platform {
namespace {

using namespace std::chrono_literals;

/// The game's own music through the real mixer.
class Loopback : public testing::Test {
protected:
    static constexpr const char* kTune = "audio/music/immortal-vorlune.mp3";

    /// Left and right in turn.
    std::vector<float> mix(std::int64_t frames)
    {
        std::vector<float> samples;
        for (; frames > 0; --frames) {
            // Audio advances and commits before the frame is mixed, so a play or stop made between
            // two calls of mix can reach the very next frame.
            audio.advance();
            audio.commit(false);
            output->mixFrame(samples);
        }
        return samples;
    }
    static float peak(const std::vector<float>& samples)
    {
        float peak = 0;
        for (const float sample : samples)
            peak = std::max(peak, std::abs(sample));
        return peak;
    }

    // Has to stay above audio, which is built on it and must be destroyed first.
    std::unique_ptr<OpenAlOutput> output = OpenAlOutput::openLoopback(findAssetFolder());
    engine::Audio audio{*output};
};

TEST_F(Loopback, AStreamLoopsSampleForSample)
{
    const engine::Sound& tune = audio.loadStream(kTune);
    const std::vector<std::int16_t> file = SoundFile(findAssetFolder() / kTune).readAll();
    ASSERT_FALSE(file.empty());
    audio.play(tune, {.channel = 1, .loops = true});
    // One second more than the tune lasts, so that the mix runs past the point where it loops.
    std::vector<float> error = mix(std::chrono::ceil<engine::Frames>(tune.duration + 1s).count());
    // The index wraps at the end of the file, so one sample lost or repeated at the loop would put
    // the rest out of step. Dividing by 32768 brings 16-bit samples to the mixer's scale, where
    // 0.001 is about 33 steps.
    for (std::size_t index = 0; index < error.size(); ++index)
        error[index] -= static_cast<float>(file[index % file.size()]) / 32768;
    EXPECT_LT(peak(error), 0.001F);
}

TEST_F(Loopback, AStopRampsDownInsteadOfClicking)
{
    audio.play(audio.loadStream(kTune), {.channel = 1});
    std::vector<float> before = mix(60);
    // Goes on until the last right sample is at least 0.1 from zero, since the ratio below would
    // mean little with a tiny divisor. The loop also ends if the tune does.
    while (std::abs(before.back()) < 0.1F && !audio.playing().empty())
        before = mix(1);
    audio.stop(1);
    const std::vector<float> after = mix(1);
    // Index 1 is the first right sample, the direct successor of before.back().
    EXPECT_GT(after[1] / before.back(), 0.5F) << "the wave goes on from where it was";
    EXPECT_EQ(peak(mix(10)), 0);
}

TEST_F(Loopback, StoppingAPausedSoundMakesNoNoise)
{
    audio.play(audio.loadStream(kTune), {.channel = 1});
    ASSERT_GT(peak(mix(60)), 0.05F);
    audio.setPaused(1, true);
    // Gives the pause two frames to take hold before the stop.
    mix(2);
    audio.stop(1);
    EXPECT_EQ(peak(mix(10)), 0);
}

TEST_F(Loopback, SeekingToTheEndDoesNotStartTheSoundAgain)
{
    audio.play(audio.loadSound(kTune), {.channel = 1});
    audio.seek(1, 1h);
    mix(2);
    EXPECT_EQ(peak(mix(60)), 0);
}

} // namespace
} // namespace platform
