#include "support/journey.h"

namespace game {
namespace {

using testing::IsSupersetOf;

class Startup : public Journey {
protected:
    void pressBackKey()
    {
        game().key("Escape", true);
        game().key("Escape", false);
    }
};

TEST_F(Startup, WritesTheSevenFilesAndLaterStartsKeepProgress)
{
    for (const char* file : {"settings1.json", "settingsstable1.json", "seconddata.json", "champions1.json",
                             "championsstable1.json", "improvements1.json", "improvementsoncar1.json"})
        EXPECT_TRUE(exists(folder.path() / file)) << file;
    EXPECT_EQ(game().scene(), scene::kLanguage);

    change<PlayerRecord>([](PlayerRecord& player) { player.coins = 4321; });
    state().series.racebasebet = 80;
    restart();
    EXPECT_EQ(stored<PlayerRecord>().coins, 4321);
    EXPECT_EQ(state().series.racebasebet, kRestingPot);
}

TEST_F(Startup, ReleasingTheBackKeyAsksBeforeQuitting)
{
    game().key("Escape", true);
    game().step();
    EXPECT_EQ(game().overlay(), "");
    game().key("Escape", false);
    EXPECT_EQ(game().overlay(), "alert");
    EXPECT_THAT(texts(), IsSupersetOf({"Exit", "Really?", "Yes", "No"}));

    press("No");
    EXPECT_EQ(game().overlay(), "");
    pressBackKey();
    pressBackKey();
    EXPECT_EQ(game().overlay(), "") << "the back key dismisses its own alert";
    EXPECT_FALSE(game().quit());

    pressBackKey();
    press("Yes");
    EXPECT_TRUE(game().quit());
}

} // namespace
} // namespace game
