/*
 * Opens the front end's scenes in several window shapes and checks the bounds of what is shown. A
 * scene passes if its named objects lie on the screen and no two of them touch, apart from a text
 * inside its control. A new shape needs a restart, a new language just a change of the player's
 * record.
 */
#include "support/journey.h"

namespace game {
namespace {

using engine::Rect;
using engine::ShownObject;

bool holds(Rect outer, Rect inner)
{
    return inner.within(outer) == inner;
}

bool isLabelOf(const ShownObject& text, const ShownObject& control)
{
    // The exception has a direction: the text is in front and wholly inside the control; a text
    // that sticks out counts as an overlap.
    return text.text && !control.id.empty() && holds(control.bounds(), text.bounds());
}

std::string nameOf(const ShownObject& object)
{
    return object.text.value_or(object.id);
}

class FrontEndLayout : public Journey {
protected:
    void expectControlsAndTextsClear(std::string_view scene)
    {
        SCOPED_TRACE(scene);
        open(scene);
        game().step(130);
        std::vector<ShownObject> shown = game().objects();
        // What has neither text nor id is decoration and may lie under anything.
        std::erase_if(shown, [](const ShownObject& object) { return nameOf(object).empty(); });
        ASSERT_EQ(game().scene(), scene);

        for (auto front = shown.begin(); front != shown.end(); ++front) {
            EXPECT_TRUE(holds(game().engine().screen().bounds(), front->bounds())) << nameOf(*front);
            // Stops at `front`, so a pair is tested once and nothing against itself: 4 objects
            // give 6 pairs.
            for (auto back = shown.begin(); back != front; ++back) {
                EXPECT_TRUE(!front->bounds().touches(back->bounds()) || isLabelOf(*front, *back))
                    << nameOf(*front) << " lies over " << nameOf(*back);
            }
        }
    }
};

TEST_F(FrontEndLayout, NothingOverlapsOrLeavesTheScreenInEitherLanguageOrAnyShape)
{
    // At a height of 720 these are the shapes 4:3, 3:2 and 20:9.
    for (const float width : {960.F, 1080.F, 1600.F}) {
        SCOPED_TRACE(width);
        options.window = {width, 720};
        restart();
        for (const Language language : {Language::English, Language::Greek}) {
            change<PlayerRecord>([language](PlayerRecord& player) { player.languagechosen = language; });
            for (const auto name : {scene::kMenu, scene::kSettings, scene::kCredits, scene::kMoreGames})
                expectControlsAndTextsClear(name);
        }
        state().frontEnd.sendfromsettings = true;
        for (const auto name : {scene::kLanguage, scene::kConsentQuestionEnglish,
                                scene::kConsentQuestionGreek, scene::kConsentYesEnglish,
                                scene::kConsentYesGreek, scene::kConsentNoEnglish, scene::kConsentNoGreek})
            expectControlsAndTextsClear(name);
    }
}

} // namespace
} // namespace game
