/*
 * Draws the achievements as a scrolling list of rows with a tally above it. The constructor goes
 * through the statuses once, adding a row for each and counting the unlocked ones, and then hands
 * both counts to the tally. An achievement's number is its position in the given span, counted
 * from 1, so the span must be in the order that the texts and the badge lookup expect.
 */
#include "services/achievement_list.h"

#include "data/achievement.h"
#include "engine/scroll_view.h"
#include "services/progress_bar.h"

#include <string>
#include <string_view>

namespace game {
namespace {

constexpr float kPanelWidth = 900;
constexpr float kMargin = 16;
constexpr float kTallyHeight = 52;
constexpr float kTallyTextWidth = 220;
constexpr float kHandOver = 10;

constexpr Size kRowSize{856, 76};
constexpr float kRowPitch = 84;
constexpr float kIconX = 48;
constexpr Size kIconSize{48, 48};
constexpr float kTextX = 96;
// Leaves 856 - 96 - 24 = 736 for the text beside the icon.
constexpr Size kTextRoom{kRowSize.width - kTextX - 24, 0};

void addRow(Group& list, const GeneralTexts& texts, int number, bool unlocked)
{
    // A row is placed by its middle: number 1 lies at 42 and number 2 at 126. Rows 76 high at a
    // pitch of 84 keep a gap of 8.
    Group& row = list.add<Group>().at(0, (static_cast<float>(number) - 0.5F) * kRowPitch);
    addFrame(row, unlocked ? kButtonPlate : kPanel, Rect::around({kRowSize.width / 2, 0}, kRowSize));
    row.add<Image>(unlocked ? picture::kTrophy : "images/achievements/locked.png", kIconSize)
        .at(kIconX, 0)
        .tinted(unlocked ? engine::kWhite : Color::grey(0.5F));

    const bool badge = achievement::isBadge(number);
    // A badge is titled with its championship, and everything else counts as street racing.
    const std::string_view title =
        badge ? texts.championsbtexttable[achievement::championshipOf(number)] : texts.kindofracestreet;
    // Both branches have to give the same type, so the badge's description is turned into a
    // string.
    const std::string deed = badge ? std::string(texts.badgeDescriptions[achievement::badgeOf(number)])
                                   : texts.achievementText(number);
    row.add<Text>(title, lettering(20, unlocked ? kGold : engine::kWhite, kTextRoom))
        .anchored(engine::kLeftEdge)
        .at(kTextX, -13);
    row.add<Text>(deed, lettering(16, unlocked ? engine::kWhite : kSteel, kTextRoom))
        .anchored(engine::kLeftEdge)
        .at(kTextX, 14);
}

} // namespace

AchievementList::AchievementList(engine::Engine& engine, const GeneralTexts& texts,
                                 std::span<const AchievementStatus> achievements)
    : ServiceOverlay(engine, "achievements", texts.achievements, "images/backgrounds/newbg4.jpeg")
{
    const Rect panel = Rect::around(room().centre(), {kPanelWidth, room().height() - 2 * kMargin});
    addFrame(body(), kPanel, panel);

    const Rect inside = panel.grownBy(-kMargin);
    const Rect window{inside.left, inside.top + kTallyHeight, inside.right, inside.bottom};
    // The full height of the rows, whether visible or not: 20 achievements need 1680.
    const float length = static_cast<float>(achievements.size()) * kRowPitch;
    Group& list = body().add<engine::ScrollView>(window, engine::Axis::Vertical, length, kHandOver).content();

    int number = 0;
    int unlockedCount = 0;
    for (const AchievementStatus& status : achievements) {
        // Any state other than Unlocked is drawn and counted as locked.
        const bool unlocked = status.state == AchievementStatus::State::Unlocked;
        addRow(list, texts, ++number, unlocked);
        unlockedCount += unlocked ? 1 : 0;
    }
    // Has to follow the loop, after which number equals the count of achievements.
    addTally(Rect::from({inside.left, inside.top}, {kRowSize.width, kTallyHeight}), unlockedCount, number);
}

void AchievementList::addTally(Rect area, int unlocked, int total)
{
    const float y = area.centre().y - 4;
    const float barWidth = area.width() - kTallyTextWidth;
    // The bar takes 856 - 220 = 636 of the width and the text is centred in the rest. Without the
    // casts the integer division would give 0 until everything is unlocked; with them, 5 of 20
    // fills a quarter.
    body()
        .add<ProgressBar>(barWidth)
        .at(area.left + barWidth / 2, y)
        .fill(static_cast<float>(unlocked) / static_cast<float>(total));
    body()
        .add<Text>(std::to_string(unlocked) + " / " + std::to_string(total), lettering(20, kGold))
        .at(area.right - kTallyTextWidth / 2, y);
}

} // namespace game
