#pragma once

#include "modules/race/race_setup.h"
#include "texts/general_texts.h"
#include "ui/speech_bubble.h"

#include <vector>

namespace game {

/// Every text that a race shows over the road: the tutorial, the race number, the drivers' chat and the
/// timings that float up from the player's car. Others say when, in which group and where.
class RaceTexts {
public:
    RaceTexts(Context& context, const RaceSetup& setup);

    void showthemTutorial1(Group& group, Vec2 place);
    /// Only in a championship.
    void showracenumber(Group& group, Vec2 place);
    /// Removes the tutorial and the race number.
    void removeBriefing();

    /// The player's bubble, with an opening line.
    void showGeneralRaceChat(Group& group, Vec2 place);
    void showEnemyGeneralRaceChat(Group& group, Vec2 place);
    /// The player's bubble after a false start, when there is no other chat.
    void showFalseGeneralRaceChat(Group& group, Vec2 place);
    /// Sets `racestatus` and gives both drivers a new line to suit it.
    void setMood(ChatMood mood);
    void moveGeneralRaceChat(float x);
    void moveEnemyGeneralRaceChat(float x);

    /// The time that the start took.
    void showreactiontime(Group& group, Vec2 place);
    /// The time that the upshift took. It replaces the readout before it.
    void showspeedchangetime(Group& group, Vec2 place);
    void destroyReactions() { readout_.reset(); }

private:
    SpeechBubble& addHeroBubble(Group& group, Vec2 place, GeneralTexts::ChatLines lines);
    void showReadout(Group& group, Vec2 place, int count, double limit);

    SharedState& state_;
    engine::Random& random_;
    const RaceSetup& setup_;
    const GeneralTexts& texts_;
    /// Left to their group, so that they fade out with the screen when the player backs out.
    std::vector<engine::Node*> briefing_;
    Owned<SpeechBubble> racebubbleGRC_;
    Owned<SpeechBubble> racebubbleEnemyGRC_;
    Owned<SpeechBubble> racebubbleFRC_;
    Owned<Text> readout_;
    Scope scope_;
};

} // namespace game
