#pragma once

#include "bench/scorecard.h"

#include <benchmark/benchmark.h>

/// Each of these shows what it measured, and its yardstick, as counters, and adds its figures to the card.
namespace bench {

/// An iteration is a whole race, neither drawn nor mixed.
void raceLogic(benchmark::State& state, Scorecard& card);
/// An iteration is a whole race: logic, sound, drawing and presenting.
void raceFrame(benchmark::State& state, Scorecard& card);
/// An iteration builds every screen again.
void screens(benchmark::State& state, Scorecard& card);
/// An iteration buys a part in the workshop, for a car of its own.
void saving(benchmark::State& state, Scorecard& card);
/// An iteration wins a championship's last race, neither drawn nor mixed.
void raceEnd(benchmark::State& state, Scorecard& card);

/// An iteration starts the game with no saves, the game with saves and the bare window.
void launch(benchmark::State& state, Scorecard& card);
/// An iteration decodes a player file of the largest size that can be read, nearly all of it empty objects.
void decoding(benchmark::State& state, Scorecard& card);
/// An iteration starts on the largest journal that a start finishes, and loads every file.
void journal(benchmark::State& state, Scorecard& card);
/// An iteration is a tour of every screen and a long run of races, in a process of its own.
void memory(benchmark::State& state, Scorecard& card);

} // namespace bench
