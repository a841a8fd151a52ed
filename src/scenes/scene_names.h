/*
 * Gives every screen name a single spelling, shared by the code that asks for a screen and the
 * table that loads it. The lookup compares whole strings, so a constant without an entry in the
 * table ends in an exception. The text of a name need not resemble its constant, so go by the
 * constant.
 */
#pragma once

#include <string_view>

/// The names by which screens reach each other. scene_table.cpp says which class each one is.
namespace game::scene {

inline constexpr std::string_view kLanguage = "scenes.languagez";
// The consent screens have one name per language, and the answers one per language and answer,
// because a name is all that a caller passes on.
inline constexpr std::string_view kConsentQuestionEnglish = "scenes.gdpr.gdprcheckA";
inline constexpr std::string_view kConsentQuestionGreek = "scenes.gdpr.gdprcheckE";
inline constexpr std::string_view kConsentYesEnglish = "scenes.gdpr.gdpryesA";
inline constexpr std::string_view kConsentYesGreek = "scenes.gdpr.gdpryesE";
inline constexpr std::string_view kConsentNoEnglish = "scenes.gdpr.gdprnoA";
inline constexpr std::string_view kConsentNoGreek = "scenes.gdpr.gdprnoE";
inline constexpr std::string_view kMenu = "scenes.menu";
inline constexpr std::string_view kSettings = "scenes.settings";
inline constexpr std::string_view kCredits = "scenes.credits";
inline constexpr std::string_view kMoreGames = "scenes.moregames";

inline constexpr std::string_view kRaceKinds = "scenes.kindofrace";
inline constexpr std::string_view kStreetSetup = "scenes.testmode";
inline constexpr std::string_view kChampionships = "scenes.championmode";
inline constexpr std::string_view kLadder = "scenes.championcurrent";
// Reached from the race after a championship win, unless that race was the last.
inline constexpr std::string_view kNextRace = "scenes.helpnextrace";
inline constexpr std::string_view kStory = "scenes.storymode";
inline constexpr std::string_view kRace = "scenes.racescreen";

inline constexpr std::string_view kGarage = "scenes.mygarage";
inline constexpr std::string_view kWorkshop = "scenes.theimprove";
inline constexpr std::string_view kDealer = "scenes.thedealer";
inline constexpr std::string_view kPainter = "scenes.thepainter";

} // namespace game::scene
