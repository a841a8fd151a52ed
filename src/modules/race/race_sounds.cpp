/*
 * Plays one race's effects, engine notes and music on fixed channels. The engine works by
 * chaining: a pedal call silences competing notes, starts one part-way through and names the sound
 * that follows when it ends. Effects and engine notes pass through play(), where the sound switch
 * is obeyed; the music has a switch of its own.
 */
#include "modules/race/race_sounds.h"

#include "ui/sounds.h"

#include <array>

namespace game {
namespace {

using namespace std::chrono_literals;

constexpr std::array<std::string_view, 3> kTracks{
    "audio/music/raceberlinatnight.mp3",
    "audio/music/racetessary.mp3",
    "audio/music/raceyahyah.mp3",
};

constexpr bool kOnce = false;
constexpr bool kLoop = true;
constexpr float kEngineVolume = 0.5F;
constexpr auto kEngineFade = 40ms;

} // namespace

RaceSounds::RaceSounds(engine::Engine& engine, const PlayerRecord& player)
    : audio_(engine.audio()),
      soundsOn_(player.soundsonoff == Switch::On),
      musicOn_(player.musiconoff == Switch::On),
      track_(engine.random().pick(kTracks)),
      tiressqueaking_{audio_.loadSound("audio/tiressqueaking.mp3"), 3},
      caridle_{audio_.loadSound("audio/caridle.mp3"), 4, kLoop},
      countsound_{audio_.loadSound("audio/count.mp3"), 5},
      accelerate_{audio_.loadSound("audio/caraccelerate.mp3"), 7, kOnce, kEngineVolume},
      accelerater_{audio_.loadSound("audio/caraccelerater.mp3"), 9, kOnce, kEngineVolume},
      acceleratel_{audio_.loadSound("audio/caracceleratelong.mp3"), 11, kLoop, kEngineVolume},
      acceleratef_{audio_.loadSound("audio/caracceleratef.mp3"), 12, kLoop, kEngineVolume},
      gearboxsound_{audio_.loadSound("audio/tap01.mp3"), 13},
      nitro_{audio_.loadSound("audio/nitrosound.mp3"), 14},
      scope_(engine.scheduler())
{}

// Stops each channel from 3 to 14, unused numbers included. A new cue must take a channel within
// that range, or it would play on after the race.
RaceSounds::~RaceSounds()
{
    // Channel 2 is left alone: the back arrow's click has only just begun there.
    for (int channel = tiressqueaking_.channel; channel <= nitro_.channel; ++channel)
        audio_.stop(channel);
    audio_.stop(kMusicChannel);
}

void RaceSounds::play(const Cue& cue, const Cue* next)
{
    if (!soundsOn_)
        return;
    // Only a note that plays to its end brings on the next, so cutting off the rising note does
    // not start its loop.
    audio_.play(cue.sound, {cue.channel, cue.loops, scope_.guard([this, next](engine::SoundEnd end) {
                                if (next && end == engine::SoundEnd::Completed)
                                    play(*next);
                            })});
    // Set on each play, since the volume is applied to the channel rather than to the sound.
    if (cue.volume)
        audio_.setVolume(cue.channel, *cue.volume);
}

void RaceSounds::stop(std::initializer_list<const Cue*> cues)
{
    for (const Cue* cue : cues)
        audio_.stop(cue->channel);
}

void RaceSounds::racemusic()
{
    if (musicOn_)
        playMusic(audio_, track_);
    play(tiressqueaking_);
}

void RaceSounds::paspedalpressed(Position position)
{
    stop({&caridle_, &accelerater_, &acceleratel_, &acceleratef_});
    play(accelerate_, &acceleratel_);
    // The seek names only the channel, so the note must already have been started there.
    audio_.seek(accelerate_.channel, position);
}

void RaceSounds::paspedalpressedr(Position position)
{
    stop({&acceleratef_, &acceleratel_, &accelerate_});
    play(accelerater_, &caridle_);
    audio_.seek(accelerater_.channel, position);
}

// The limiter loops with nothing to follow it, until a pedal call or stopEngine() ends it.
void RaceSounds::stonkofti()
{
    stop({&accelerate_, &acceleratel_});
    play(acceleratef_);
}

void RaceSounds::stopEngine()
{
    for (const Cue* cue : {&caridle_, &acceleratef_, &acceleratel_, &accelerate_})
        audio_.fadeOut(cue->channel, kEngineFade);
}

} // namespace game
