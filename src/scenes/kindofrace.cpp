#include "scenes/kindofrace.h"

#include "scenes/common/dressing.h"

#include <cmath>

namespace game {
namespace {

constexpr Size kCardSize{280, 400};
constexpr Size kTextRoom{244, 0};
constexpr float kTextSize = 20;
// From a card's centre: its dark plate, and the pale sky of the story's picture.
constexpr float kLabelY = 152;
constexpr float kNoticeY = -140;

} // namespace

void RaceKindScreen::create()
{
    addRandomBackground(view(), random());

    // The story slides in across the other two, so it passes behind them: a tap on a card is never taken by
    // the one going by.
    Button& story =
        addCard({"storymode", "images/ep2.png", texts().kindofracestory, RaceKind::Story, scene::kStory}, 1);
    story
        .add<Text>(texts().kindofraceextra1,
                   TextStyle{.size = kTextSize, .color = engine::kRed, .fit = kTextRoom})
        .at(0, kNoticeY);
    Button& street = addCard(
        {"training", "images/ep1.png", texts().kindofracestreet, RaceKind::Street, scene::kStreetSetup}, -1);
    addCard({"championship", "images/ep3.png", texts().kindofracechampion, RaceKind::Championship,
             scene::kChampionships},
            0);
    slideIn(street, Edge::Left, 700ms);
    slideIn(story, Edge::Left, 1300ms);

    addBackArrow("gotoMenu", unlessLocked([this] { clickAndGoTo(scene::kMenu); }));
}

Button& RaceKindScreen::addCard(const Card& card, float column)
{
    Button& button = view()
                         .add<Button>(card.picture, kCardSize)
                         .withId(card.id)
                         .at(screen().cx + column * std::round(panelArea(screen()).width() / 3), screen().cy)
                         .labelled(card.label, lettering(kTextSize, engine::kWhite, kTextRoom));
    button.label().setY(kLabelY);
    return button.onRelease(unlessLocked([this, &button, card] { chooseRaceKind(button, card); }));
}

void RaceKindScreen::chooseRaceKind(Button& button, const Card& card)
{
    play(sound::kClick);
    state().setup.racekind = card.kind;
    flashAndGoTo(button, card.scene);
}

} // namespace game
