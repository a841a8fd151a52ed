/*
 * Runs text commands against a game and checks the JSON they answer with. The tests build on one
 * snapshot of the frame, objects, globals, audio and player's record: it is taken before and after
 * commands that must change nothing, and compared whole. Touches and keys are sent as separate
 * down and up commands, and a step lets the game act on a touch.
 */
#include "playtest/commands.h"
#include "support/journey.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace game {
namespace {

using nlohmann::json;

class Commands : public Journey {
protected:
    // An answer that is not JSON makes the parser throw, so even a refused command has to answer
    // in JSON.
    json run(const std::string& line) { return json::parse(runCommand(game(), line)); }
    json snapshot()
    {
        // Asking for zero steps reads the state without moving it on; otherwise two snapshots in a
        // row would differ by themselves.
        return {run("step 0"), run("objects"), run("globals"), run("audio"), run("load seconddata.json")};
    }
    /// Where the control is, as a command gives it.
    std::string placeOf(const std::string& id)
    {
        for (const json& object : run("objects")) {
            if (object.value("id", "") == id)
                return object.at("x").dump() + " " + object.at("y").dump();
        }
        return "nowhere";
    }
    std::string shot(const std::string& name)
    {
        const std::filesystem::path path = folder.path() / name;
        EXPECT_FALSE(run("shot " + path.string()).contains("error"));
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator(file), {}};
    }
};

TEST_F(Commands, ABadOneIsAnsweredWithAnErrorAndChangesNothing)
{
    const std::string place = placeOf("english");
    const json before = snapshot();
    for (const std::string& line : std::vector<std::string>{"",
                                                            "fly",
                                                            "\xff",
                                                            "step",
                                                            "step -1",
                                                            "step 1.5",
                                                            "step 1 2",
                                                            "step 99999999999999999999",
                                                            "down 1 nan 3",
                                                            "down -1 " + place,
                                                            "down 1 " + place + " now",
                                                            "key Space",
                                                            "key Nonsense down",
                                                            "key Escape sideways",
                                                            "turn inf",
                                                            "objects all",
                                                            "tap nothing",
                                                            "load ../seconddata.json",
                                                            "save seconddata.json {",
                                                            "save seconddata.json",
                                                            "shot /no/such/folder/a.png",
                                                            "mix a.raw"}) {
        EXPECT_TRUE(run(line).contains("error")) << line;
        EXPECT_EQ(snapshot(), before) << line;
    }
    // Had a refused `down` pressed the button after all, this release would finish the tap and the
    // steps would leave the language scene.
    run("up 1 " + place);
    EXPECT_EQ(run("step 60").at("scene"), scene::kLanguage) << "no finger was left on the button";
}

TEST_F(Commands, ATouchWaitsForTheNextFrame)
{
    const std::string place = placeOf("greek");
    run("down 3 " + place);
    // The release is answered at frame 0 and the record still holds no choice; both halves of the
    // tap take effect in the single step that follows.
    EXPECT_EQ(run("up 3 " + place), (json{{"frame", 0}, {"scene", scene::kLanguage}, {"overlay", nullptr}}));
    EXPECT_EQ(stored<PlayerRecord>().languagechosen, Language::NotChosen);
    EXPECT_EQ(run("step 1").at("frame"), 1);
    EXPECT_EQ(stored<PlayerRecord>().languagechosen, Language::Greek);
    EXPECT_FALSE(run("audio").empty());
}

TEST_F(Commands, ASavedRecordIsLoadedBack)
{
    json record = run("load seconddata.json");
    // Above 2,147,483,647, so the value would be lost in a signed number of 32 bits on the way.
    record.at("coins") = 5'000'000'000;
    run("save seconddata.json " + record.dump());
    EXPECT_EQ(run("load seconddata.json"), record);
}

TEST_F(Commands, AShotShowsThePresentFrameAndChangesNothing)
{
    const json before = snapshot();
    const std::string plain = shot("plain.png");
    EXPECT_TRUE(plain.starts_with("\x89PNG"));
    // The path holds blanks, so the command has to take the rest of the line as one name.
    EXPECT_TRUE(shot("with a blank.png") == plain);
    EXPECT_EQ(snapshot(), before);

    run("key Escape down");
    EXPECT_EQ(run("key Escape up").at("overlay"), "alert");
    EXPECT_FALSE(shot("alert.png") == plain);
}

} // namespace
} // namespace game
