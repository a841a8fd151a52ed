#pragma once

#include "data/seconddata.h"
#include "engine/engine.h"

#include <initializer_list>
#include <optional>
#include <string_view>

namespace game {

/// Every sound of one race, each on a channel of its own. Others say when; dropping it silences them all.
///
/// The engine is five sounds: the idle, a rising note that can be entered anywhere and runs into a long
/// loop, a falling note that runs back into the idle, and the limiter.
class RaceSounds {
public:
    using Position = engine::ExactMilliseconds;

    /// Loads the effects and draws the tune. The player's switches are taken once, here.
    RaceSounds(engine::Engine& engine, const PlayerRecord& player);
    RaceSounds(const RaceSounds&) = delete;
    RaceSounds& operator=(const RaceSounds&) = delete;
    ~RaceSounds();

    /// The tune and the squeal of the tyres.
    void racemusic();
    void countdown() { play(countsound_); }
    void gearboxSound() { play(gearboxsound_); }
    void nitro() { play(nitro_); }

    void caridle() { play(caridle_); }
    void stopIDLE() { audio_.stop(caridle_.channel); }
    /// The gas pedal is down: the rising note, from `position`.
    void paspedalpressed(Position position);
    /// It has been released: the falling note, from `position`.
    void paspedalpressedr(Position position);
    /// The engine is "on the cutter": the rev limiter.
    void stonkofti();
    /// Fades out all of the engine but a falling note.
    void stopEngine();

    Position accelerateduration() const { return accelerate_.sound.duration; }
    Position acceleratedurationr() const { return accelerater_.sound.duration; }

private:
    struct Cue {
        const engine::Sound& sound;
        int channel;
        bool loops = false;
        std::optional<float> volume; ///< Otherwise the channel's own.
    };

    /// `next` follows if `cue` plays to its own end.
    void play(const Cue& cue, const Cue* next = nullptr);
    void stop(std::initializer_list<const Cue*> cues);

    engine::Audio& audio_;
    bool soundsOn_;
    bool musicOn_;
    std::string_view track_;
    Cue tiressqueaking_;
    Cue caridle_;
    Cue countsound_;
    Cue accelerate_;  ///< Rising.
    Cue accelerater_; ///< Falling: "reverse".
    Cue acceleratel_; ///< The long loop.
    Cue acceleratef_; ///< The limiter: "full".
    Cue gearboxsound_;
    Cue nitro_;
    engine::Scope scope_;
};

} // namespace game
