/*
 * Taps through the main menu and checks where its buttons lead, what they play and what they lock.
 * Opening another scene locks the menu, while the game service's overlays and the mail do not. The
 * music and sound switches are read from three places: the opacity of their pictures, the list of
 * playing audio and the player's record.
 */
#include "config.h"
#include "support/journey.h"
#include "ui/sounds.h"
#include "ui/theme.h"

namespace game {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

constexpr std::string_view kMusicSwitch = "images/music_on.png";
constexpr std::string_view kSoundSwitch = "images/sounds_on.png";

class Menu : public Journey {
protected:
    // Tests begin with the menu at rest, since the switches have to slide in before they can be
    // tapped.
    Menu() { openSettled(); }

    void openSettled()
    {
        open(scene::kMenu);
        game().step(130);
    }
    float switchAlpha(std::string_view picture) { return images(picture).at(0).alpha; }
    // The menu's music was started first and stands at the front; the latest click is at the back.
    bool musicPaused() { return game().audio().front().paused; }
    float lastClickVolume() { return game().audio().back().volume; }
};

TEST_F(Menu, EachForwardButtonLeadsToItsScreen)
{
    for (const auto& [id, destination] : {std::pair{"gotolevels", scene::kRaceKinds},
                                          {"gotomygarage", scene::kGarage},
                                          {"gotodealer", scene::kDealer},
                                          {"gotoworkshop", scene::kWorkshop},
                                          {"gotosettings", scene::kSettings}}) {
        SCOPED_TRACE(id);
        open(scene::kMenu);
        follow(id, destination);
    }
}

TEST_F(Menu, APressedLabelFlashesRedAndGreenAtHalfOpacity)
{
    game().tap("gotosettings");
    for (const Color color : {engine::kRed, engine::kGreen, engine::kRed, engine::kGreen}) {
        // Samples the frames 6, 12, 18 and 24 after the tap, one for each colour of the flash.
        game().step(6);
        const auto shown = game().objects();
        const auto label = std::ranges::find(shown, "SETTINGS", &engine::ShownObject::text);
        ASSERT_NE(label, shown.end());
        EXPECT_EQ(label->fill, color);
        EXPECT_EQ(label->alpha, 0.5F);
    }
}

TEST_F(Menu, AForwardButtonLocksEveryControl)
{
    game().tap("gotosettings");
    for (const char* id : {"gotolevels", "achievements", "rate", "languages", "feedback"})
        game().tap(id);
    tapPicture(kMusicSwitch);
    tapPicture(kSoundSwitch);

    // The one navigation sound is the first button's; a locked control does not even click.
    EXPECT_THAT(sounds(), ElementsAre(music::kMenu, sound::kNavigation));
    EXPECT_THAT(game().opened(), IsEmpty());
    waitFor(scene::kSettings);
}

TEST_F(Menu, TheGameServiceAndTheMailLeaveItUnlocked)
{
    EXPECT_TRUE(state().frontEnd.pollone);
    for (const auto& [id, overlay] : {std::pair{"achievements", "achievements"}, {"rate", "leaderboard"}}) {
        press(id);
        stepUntil([this] { return !game().overlay().empty(); });
        EXPECT_EQ(game().overlay(), overlay);
        press("close");
    }
    press("feedback");
    EXPECT_THAT(game().opened(), ElementsAre(AllOf(StartsWith("mailto:"), HasSubstr(config::feedbackAddress),
                                                   HasSubstr("Feedback%20VorGarage%20The%20Game"))));
    follow("gotosettings", scene::kSettings);
}

TEST_F(Menu, WithoutAGameServiceItsButtonsOnlyClick)
{
    // Taken away after the menu has opened, so the buttons have to look for the service when they
    // are tapped.
    game().context().gdata.gameservices = nullptr;
    game().tap("achievements");
    game().tap("rate");
    EXPECT_EQ(game().overlay(), "");
    EXPECT_THAT(sounds(), ElementsAre(music::kMenu, sound::kNavigation, sound::kNavigation));
}

TEST_F(Menu, TheSwitchesActApartAndLastThroughARestart)
{
    tapPicture(kMusicSwitch);
    EXPECT_TRUE(musicPaused());
    // The music switch leaves the clicks loud; below, the sound switch already silences its own
    // click, and in the last step makes it heard again.
    EXPECT_EQ(lastClickVolume(), 1);
    EXPECT_EQ(switchAlpha(kSoundSwitch), 1);
    tapPicture(kSoundSwitch);
    EXPECT_EQ(lastClickVolume(), 0);

    restart();
    openSettled();
    EXPECT_TRUE(musicPaused());
    EXPECT_EQ(switchAlpha(kMusicSwitch), 0.5F);
    EXPECT_EQ(switchAlpha(kSoundSwitch), 0.5F);

    tapPicture(kMusicSwitch);
    EXPECT_FALSE(musicPaused());
    EXPECT_EQ(lastClickVolume(), 0);
    EXPECT_EQ(switchAlpha(kMusicSwitch), 1);
    tapPicture(kSoundSwitch);
    EXPECT_EQ(lastClickVolume(), 1);
}

TEST_F(Menu, ASwitchKeepsWhatWasRestoredWhileItWasShowing)
{
    // Changes the record behind the open menu, as a restore does. A switch that saved a copy from
    // the menu's opening would put the 70 back to its old value.
    change<PlayerRecord>([](PlayerRecord& player) { player.reputationrace = 70; });
    tapPicture(kMusicSwitch);
    EXPECT_EQ(stored<PlayerRecord>().musiconoff, Switch::Off);
    EXPECT_EQ(stored<PlayerRecord>().reputationrace, 70);
}

} // namespace
} // namespace game
