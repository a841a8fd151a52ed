#pragma once

#include "engine/audio.h"

#include <string_view>

namespace game {

/// Reserved for music. Every other sound outside a race takes whichever channel is free.
inline constexpr int kMusicChannel = 1;

namespace sound {

inline constexpr std::string_view kClick = "audio/touch1.mp3";
inline constexpr std::string_view kNavigation = "audio/arcadetouch.mp3";
inline constexpr std::string_view kPurchase = "audio/point.mp3";
inline constexpr std::string_view kRefusal = "audio/loose.mp3";
inline constexpr std::string_view kCheer = "audio/wowcroud.mp3";

} // namespace sound

/// The tunes outside a race, each named for the first screen that plays it.
namespace music {

inline constexpr std::string_view kNone;
inline constexpr std::string_view kMenu = "audio/music/glasbeck-lumaremix.mp3";
inline constexpr std::string_view kRaceKinds = "audio/music/immortal-vorlune.mp3";
inline constexpr std::string_view kGarage = "audio/music/onemoretime-kestrow.mp3";
inline constexpr std::string_view kDealer = "audio/music/roadtripzzz-kestrow.mp3";

} // namespace music

inline void playEffect(engine::Audio& audio, std::string_view path)
{
    audio.play(audio.loadSound(path));
}

inline void playMusic(engine::Audio& audio, std::string_view path)
{
    audio.play(audio.loadStream(path), {.channel = kMusicChannel, .loops = true});
}

} // namespace game
