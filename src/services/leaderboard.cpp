/*
 * Draws one card under the title bar: a trophy, a caption and a plate whose content depends on
 * whether a best score was passed. The score is fixed at construction, so a later one shows only
 * when the overlay is opened anew.
 */
#include "services/leaderboard.h"

#include <string>

namespace game {
namespace {

constexpr Size kCardSize{720, 460};
constexpr Size kTrophySize{192, 192};
constexpr Size kPlateSize{600, 96};
constexpr Size kLineRoom{560, 0};

// From the card's centre.
constexpr float kTrophyY = -96;
constexpr float kCaptionY = 44;
constexpr float kScoreY = 132;

} // namespace

Leaderboard::Leaderboard(engine::Engine& engine, const GeneralTexts& texts, std::optional<int> bestScore)
    : ServiceOverlay(engine, "leaderboard", texts.rate, "images/backgrounds/newbg3.jpeg")
{
    Group& card = body().add<Group>().at(room().centre());
    addFrame(card, kCard, Rect::around({}, kCardSize));
    popIn(scope(), card.add<Image>(picture::kTrophy, kTrophySize).at(0, kTrophyY));
    card.add<Text>(texts.bestScore, lettering(24, engine::kWhite, kLineRoom)).at(0, kCaptionY);
    addFrame(card, kPanel, Rect::around({0, kScoreY}, kPlateSize));
    // Tests for presence, not value: a best score of 0 is still shown as a number.
    if (bestScore)
        card.add<Text>(std::to_string(*bestScore), lettering(56, kGold, kLineRoom)).at(0, kScoreY);
    else
        card.add<Text>(texts.noScoreYet, lettering(20, kSteel, kLineRoom)).at(0, kScoreY);
}

} // namespace game
