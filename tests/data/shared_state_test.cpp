/*
 * Fills a SharedState by hand and reads it back through toJson, pinning which values come out as
 * numbers and which as words.
 */
#include "data/shared_state.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace game {
namespace {

TEST(SharedState, ToolsSeeCodesAsNumbersAndPartKindsAsWords)
{
    SharedState state;
    EXPECT_EQ(toJson(state)["chosenimprv"], "empty");
    EXPECT_EQ(toJson(state)["theimprovementis"], "");

    state.setup.racekind = RaceKind::Championship;
    state.workshop.theimprovementis = PartKind::Cubic;
    state.workshop.pickedLevel[PartKind::Cubic] = 9;
    state.achievements.championachievementStatus[DrivingOptions().badge()][25] = true;
    const nlohmann::json globals = toJson(state);
    EXPECT_EQ(globals.at("racekind"), 2);
    EXPECT_EQ(globals.at("racewon"), true);
    EXPECT_EQ(globals.at("tcslosecontrol"), 0);
    EXPECT_EQ(globals.at("theimprovementis"), "cubicis");
    EXPECT_EQ(globals.at("cubicid"), 9);
    // Slot 25 comes out at position 24, and the flag as a number: json does not count true as
    // equal to 1.
    EXPECT_EQ(globals.at("championachievementStatus4").at(24), 1);
}

} // namespace
} // namespace game
