/*
 * Puts up, moves and removes the texts laid over a race: the briefing before the start, the chat
 * bubbles and the reaction times. Briefing items are collected in a list and removed together. The
 * bubbles are held in handles, so that later calls can move them or change their words, and those
 * calls do nothing when no bubble is up. Times are coloured by their limit and float up off the
 * screen.
 */
#include "modules/race/race_texts.h"

#include "modules/race/verdict.h"

#include <string>
#include <string_view>
#include <utility>

namespace game {
namespace {

constexpr Size kTutorialSize{420, 200};
constexpr Size kHeroBubbleSize{420, 100};
constexpr float kHeroTextSize = 18;
constexpr Size kEnemyBubbleSize{300, 100};
constexpr float kEnemyTextSize = 14;
constexpr Size kRaceNumberSize{400, 80};
constexpr float kLargeTextSize = 27;
constexpr auto kFloatTime = 1000ms;

std::string_view tutorialFor(ControlMethod method, const GeneralTexts& texts)
{
    if (method == ControlMethod::GearsOnly)
        return texts.firstcontrolstart;
    return method == ControlMethod::GasOnly ? texts.secondcontrolstart : texts.thirdcontrolstart;
}

/// 15 reads "1.5", and 30 reads "3".
std::string inTenths(int count)
{
    // A count of 7 gives "0.7". The count must not be negative, because the remainder would carry
    // a minus sign of its own after the point.
    const std::string whole = std::to_string(count / 10);
    return count % 10 == 0 ? whole : whole + "." + std::to_string(count % 10);
}

} // namespace

RaceTexts::RaceTexts(Context& context, const RaceSetup& setup)
    : state_(context.state),
      random_(context.engine.random()),
      setup_(setup),
      texts_(generalTexts(setup.player.languagechosen)),
      scope_(context.engine.scheduler())
{}

void RaceTexts::showthemTutorial1(Group& group, Vec2 place)
{
    const std::string_view tutorial = tutorialFor(setup_.method(), texts_);
    briefing_.push_back(&group.add<SpeechBubble>(kTutorialSize, kHeroTextSize, tutorial).at(place));
}

void RaceTexts::showracenumber(Group& group, Vec2 place)
{
    // A street race has no number to show, so nothing joins the briefing.
    if (!setup_.championship)
        return;
    const std::string text = std::string(texts_.championsbtexttable[setup_.progress.champnumber]) +
                             texts_.champracenumber.str() + std::to_string(setup_.raceNumber) + " / " +
                             std::to_string(setup_.progress.current().maxraces);
    Group& box = group.add<Group>().at(place);
    box.add<Shape>(kRaceNumberSize, engine::kWhite.withAlpha(0.5F)).rounded(5);
    box.add<Text>(text, TextStyle{.size = kLargeTextSize, .color = engine::kBlack, .fit = kRaceNumberSize});
    briefing_.push_back(&box);
}

void RaceTexts::removeBriefing()
{
    // The list is emptied before the nodes are removed, so no pointer to a removed notice stays
    // behind and a second call finds nothing to do.
    for (engine::Node* notice : std::exchange(briefing_, {}))
        notice->remove();
}

// The bubble is not kept here: the caller must put it in the handle that fits its kind.
SpeechBubble& RaceTexts::addHeroBubble(Group& group, Vec2 place, GeneralTexts::ChatLines lines)
{
    return group.add<SpeechBubble>(kHeroBubbleSize, kHeroTextSize, random_.pick(lines)).at(place);
}

void RaceTexts::showGeneralRaceChat(Group& group, Vec2 place)
{
    racebubbleGRC_.reset(addHeroBubble(group, place, texts_.herochatitems1));
}

void RaceTexts::showEnemyGeneralRaceChat(Group& group, Vec2 place)
{
    racebubbleEnemyGRC_.reset(
        group.add<SpeechBubble>(kEnemyBubbleSize, kEnemyTextSize, random_.pick(texts_.enemychatitems1))
            .at(place));
}

void RaceTexts::showFalseGeneralRaceChat(Group& group, Vec2 place)
{
    racebubbleFRC_.reset(addHeroBubble(group, place, texts_.herochatitems4));
}

// The opponent's lists are numbered the other way round from the hero's, so a good mood takes hero
// list 2 but enemy list 3. The mood is recorded even when no bubble is up, and a false start's
// bubble keeps its words.
void RaceTexts::setMood(ChatMood mood)
{
    state_.race.racestatus = mood;
    const bool good = mood == ChatMood::Good;
    if (racebubbleGRC_)
        racebubbleGRC_->say(random_.pick(good ? texts_.herochatitems2 : texts_.herochatitems3));
    if (racebubbleEnemyGRC_)
        racebubbleEnemyGRC_->say(random_.pick(good ? texts_.enemychatitems3 : texts_.enemychatitems2));
}

void RaceTexts::moveGeneralRaceChat(float x)
{
    // The general bubble goes before the false start's if both are up. Binding by reference leaves
    // the handle in its member.
    if (const auto& bubble = racebubbleGRC_ ? racebubbleGRC_ : racebubbleFRC_)
        bubble->setX(x);
}

void RaceTexts::moveEnemyGeneralRaceChat(float x)
{
    if (racebubbleEnemyGRC_)
        racebubbleEnemyGRC_->setX(x);
}

void RaceTexts::showreactiontime(Group& group, Vec2 place)
{
    readout_.release(); // an earlier one floats on by itself
    showReadout(group, place, state_.reactions.firstreactioncounter, state_.reactions.firstreactionnumber);
}

void RaceTexts::showspeedchangetime(Group& group, Vec2 place)
{
    // Unlike the start's readout, this one does not release the earlier readout first, so one that
    // is still floating gives way to the new one.
    showReadout(group, place, state_.reactions.reactioncounter, state_.reactions.shiftreactionnumber);
}

void RaceTexts::showReadout(Group& group, Vec2 place, int count, double limit)
{
    const Color color = inTime(count, limit) ? engine::kGreen : engine::kRed;
    // The underlay keeps the outline from muddying the colour as it fades.
    const TextStyle style{.size = kLargeTextSize, .color = color, .outline = kInk, .underlay = color};
    readout_.reset(group.add<Text>(inTenths(count), style).at(place));
    // Half the text's height above the top edge: with the top at 0 and a text 30 high it ends at
    // -15, just out of sight.
    const float aboveTheScreen = group.stage().screen().top - readout_->size().height / 2;
    scope_.transition(*readout_, {.time = kFloatTime, .y = aboveTheScreen, .alpha = 0});
}

} // namespace game
