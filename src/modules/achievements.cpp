#include "modules/achievements.h"

#include "config.h"
#include "data/achievement.h"
#include "data/champdata.h"
#include "data/seconddata.h"
#include "modules/context.h"
#include "texts/general_texts.h"
#include "ui/theme.h"

#include <algorithm>

namespace game {
namespace {

static_assert(config::achievementIds.size() == achievement::kCount);

constexpr engine::Milliseconds kNoticeTime = 2000ms;
constexpr float kNoticeMargin = 16;
constexpr engine::SlicedPicture kGoldFrame{"images/rectanglegold2.png", {144, 144}, 32};
constexpr Size kMedalSize{80, 110};
/// From the box's top left corner: the ribbon hangs from the frame.
constexpr Vec2 kMedalOffset{84, 72};
/// Kept free at both ends of the box, for the medal.
constexpr float kTextMargin = 140;

/// By the records, so that one whose unlock a kill or a closed game took away is made good later; and by
/// the run's flags, which stay raised after a restore from the cloud has brought back an older record.
bool isEarned(int number, const SharedState::Achievements& flags, const Achievements::Facts& facts)
{
    if (achievement::isBadge(number))
        return facts.progress.champinfo[achievement::championshipOf(number)]
            .badge[achievement::badgeOf(number)];
    if (number == achievement::kFirstWin)
        return flags.firstwinachievement || facts.player.streetfirstwin;
    return flags.firstloseachievement || facts.player.streetfirstlose;
}

} // namespace

Achievements::Achievements(Context& context) : context_(context), scope_(context.engine.scheduler()) {}

void Achievements::checkachieve(int justEarned)
{
    showNotice(justEarned);
    // The records as they stand at the call; the run's flags as they stand when the list arrives.
    if (GameService* service = context_.gdata.gameservices) {
        service->loadAchievements(
            scope_.guard([this, facts = Facts{context_.saves.loadRecord<PlayerRecord>(),
                                              context_.saves.loadRecord<ChampionshipProgress>()}](
                             const auto& list) { checkAchieveData(list, facts); }));
    }
}

void Achievements::unlockEarned()
{
    // The records as they stand when the list arrives, since they may change in the meantime.
    if (GameService* service = context_.gdata.gameservices) {
        service->loadAchievements(scope_.guard([this](const auto& list) {
            checkAchieveData(list, Facts{context_.saves.loadRecord<PlayerRecord>(),
                                         context_.saves.loadRecord<ChampionshipProgress>()});
        }));
    }
}

Rect Achievements::noticeArea(const ScreenMetrics& screen)
{
    return Rect::from({screen.left, screen.top}, {screen.acw, screen.ach / 4});
}

Rect Achievements::uncovered() const
{
    Rect screen = context_.engine.screen().bounds();
    if (notice_)
        screen.top = noticeArea(context_.engine.screen()).bottom;
    return screen;
}

void Achievements::showNotice(int number)
{
    const GeneralTexts& texts = generalTexts(context_.saves.loadRecord<PlayerRecord>().languagechosen);
    Rect box = noticeArea(context_.engine.screen());
    box.left += kNoticeMargin;
    box.right -= kNoticeMargin;
    const Size line{box.width() - 2 * kTextMargin, 0};

    notice_.reset(context_.engine.plane(engine::Plane::Notice).add<Group>());
    addFrame(*notice_, kGoldFrame, box);
    notice_->add<Text>(texts.achievementunlocked, lettering(28, kGold, line)).at(box.centre() - Vec2{0, 22});
    notice_
        ->add<Text>(texts.achievementText(number),
                    TextStyle{.size = 26, .font = engine::Font::System, .fit = line})
        .at(box.centre() + Vec2{0, 24});
    notice_->add<Image>("images/achievements/goldmedallion.png", kMedalSize)
        .at(Vec2{box.left, box.top} + kMedalOffset);

    noticeTimer_.cancel();
    noticeTimer_ = scope_.after(kNoticeTime, [this] { removeachievementbox(); });
}

void Achievements::checkAchieveData(const std::vector<AchievementStatus>& achievements,
                                    const Facts& facts) const
{
    std::vector<std::string> earned;
    for (const AchievementStatus& status : achievements) {
        const auto* const id = std::ranges::find(config::achievementIds, status.id);
        if (id == config::achievementIds.end() || status.state != AchievementStatus::State::Revealed)
            continue;
        const int number = static_cast<int>(id - config::achievementIds.begin()) + 1;
        if (isEarned(number, context_.state.achievements, facts))
            earned.push_back(status.id);
    }
    if (!earned.empty())
        context_.gdata.gameservices->unlockAchievements(earned);
}

} // namespace game
