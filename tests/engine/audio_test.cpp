/*
 * Plays sounds on numbered channels of a simulated phone, steps time on by frames and compares two
 * records. The one from heard() holds end notices with the frame each arrived in, while sound.log
 * holds what reached the output. Both fill up as frames pass, so each test steps before it expects
 * entries.
 */
#include "support/fake_phone.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

class Channels : public FakePhone {
protected:
    void play(const std::string& path, int channel, bool loops = false)
    {
        // The notice comes after play has returned, so the callback keeps its own copy of path.
        audio.play(audio.loadSound(path),
                   {channel, loops, [this, path](SoundEnd end) {
                        note(path + (end == SoundEnd::Completed ? " completed" : " stopped"))();
                    }});
    }

    Audio& audio = phone.audio();
};

TEST_F(Channels, NoticesTellANaturalEndFromAStopAndNeverComeAtOnce)
{
    play("whole", 1);
    play("cut", 2);
    play("replaced", 3);
    step(2);
    audio.stop(2);
    play("next", 3);
    EXPECT_EQ(heard(), Log{});
    step(60);
    EXPECT_EQ(heard(), (Log{"cut stopped@3", "replaced stopped@3", "whole completed@7", "next completed@9"}));
    EXPECT_TRUE(audio.playing().empty());
}

TEST_F(Channels, TheOutputHearsOnlyTheOutcomeOfAFrame)
{
    play("unheard", 2);
    audio.stop(2);
    play("note", 1);
    audio.seek(1, 40ms);
    audio.setVolume(1, 0.25F);
    step();
    EXPECT_EQ(sound.log, (Log{"note from 40", "stop"}));
    EXPECT_EQ(sound.lastGain, 0.25F);
}

TEST_F(Channels, PausingAndSeekingMoveTheEnd)
{
    play("paused", 1);
    play("skipped", 2);
    audio.setPaused(1, true);
    audio.seek(2, 5s);
    audio.seek(3, 50ms);
    step(20);
    audio.setPaused(1, false);
    step(20);
    EXPECT_EQ(heard(), (Log{"skipped completed@2", "paused completed@26"}));
}

TEST_F(Channels, ALoopAskedForAgainGoesOnUntilItFadesAndLeavesTheVolume)
{
    play("music", 1, true);
    step(100);
    // Asking again for the loop already playing here neither restarts it nor ends it, so the log
    // below has one start.
    play("music", 1, true);
    audio.setVolume(1, 0.8F);
    audio.fadeOut(1, 500ms);
    step(15);
    // Fifteen frames of 1/60 s are 250 ms, half the fade, so 0.8 has sunk to 0.4.
    EXPECT_NEAR(sound.lastGain, 0.4, 1e-4);
    step(20);
    EXPECT_EQ(heard(), Log{"music stopped@130"});
    EXPECT_EQ(sound.log, (Log{"music from 0", "stop"}));
    play("music", 1, true);
    EXPECT_EQ(audio.playing().at(0).volume, 0.8F);
}

TEST_F(Channels, FreeChannelsSkipTheReservedAndRunOutQuietly)
{
    audio.reserveChannels(2);
    play("missing", 0);
    EXPECT_TRUE(audio.playing().empty());
    for (int count = 0; count < 2 * Audio::kChannels; ++count)
        play("click", 0);
    // Channel 0 asks for a free one; with 1 and 2 reserved, the first given out is 3.
    EXPECT_EQ(audio.playing().front().channel, 3);
    EXPECT_EQ(std::ssize(audio.playing()), Audio::kChannels - 2);
}

} // namespace
} // namespace engine
