/*
 * Builds the menu over its background: the host at the left, the column of ways out at the right,
 * a row of service, language and sound buttons along the bottom, and the feedback corner at the
 * top left. Horizontal places of the buttons are measured from the screen's edges, so they follow
 * its width, while the host's resting place is fixed. The two switches change the player record,
 * and their brightness is read back from it.
 */
#include "scenes/menu.h"

#include "config.h"

#include <string>

namespace game {
namespace {

/// Between the controls and the edges of the screen.
constexpr float kMargin = 20;
constexpr float kGap = 12;

constexpr Rect kHost = Rect::from({20, 150}, {500, 400});
/// The middle of the empty bubble in the host's picture, from the picture's middle.
constexpr Vec2 kBubbleCentre{120, -146};
constexpr TextStyle kBubbleLine{.size = 20, .color = engine::kBlack, .fit = {228, 0}};
// Half the distance between the two lines, which therefore stand 32 apart about the bubble's
// middle.
constexpr Vec2 kHalfLine{0, 16};

constexpr float kColumnTop = 44;
constexpr Size kRaceSize{304, 136};
constexpr Size kForwardSize{kRaceSize.width, 76};
/// The width of a button plate's gold rim.
constexpr float kRim = 10;

constexpr float kRowHeight = 64;
constexpr Size kAchievementsSize{284, kRowHeight};
constexpr Size kRankSize{204, kRowHeight};
constexpr Size kRoundSize{kRowHeight, kRowHeight};
constexpr float kGlobeAlpha = 0.6F;

constexpr Size kFeedbackSize{148, 44};
constexpr Size kVersionSize{84, 22};
constexpr float kCornerRadius = 10;

/// The biggest button, and the only one lit from within.
Button& addRaceButton(Group& group, std::string_view label)
{
    Button& button = group.add<Button>(kButtonPlate, kRaceSize).withId("gotolevels");
    // The light is added to the plate, so that it still darkens under a finger.
    button.add<Shape>(button.localBounds().grownBy(-kRim), engine::kClear)
        .gradient(engine::Axis::Vertical, Color::hex(0xd04c00), Color::hex(0x880000))
        .blended(engine::Blend::Add);
    // Leaves 304 - 60 = 244 for the label, which is the rim of 10 and a further 20 at each side.
    return button.labelled(label, lettering(56, engine::kWhite, {kRaceSize.width - 6 * kRim, 0}));
}

float bottomRowY(const ScreenMetrics& screen)
{
    // The middle of the row, 12 + 32 = 44 above the screen's bottom edge.
    return screen.bottom - kGap - kRowHeight / 2;
}

float switchAlpha(Switch position)
{
    return position == Switch::On ? 1 : kDimmed;
}

} // namespace

MenuScreen::MenuScreen(Context& context) : Screen(context, music::kMenu)
{
    // Called whenever a menu screen is constructed, before create() adds the controls.
    context.onlineStart.run();
}

void MenuScreen::create()
{
    fadeIn(addBackground(view(), picture::kMenuBackground), 500ms);
    addHost();
    addForwardButtons();
    addServiceButtons();
    addGlobeAndSwitches();
    addFeedbackCorner();
}

void MenuScreen::addHost()
{
    // The picture and both lines share a group, so that they slide as one and the lines can be
    // placed from the picture's middle.
    Group& host = view().add<Group>().at(kHost.centre());
    host.add<Image>("images/merrowby1.png", kHost.size());
    host.add<Text>(texts().menububble1, kBubbleLine).at(kBubbleCentre - kHalfLine);
    host.add<Text>(texts().menububble2, kBubbleLine).at(kBubbleCentre + kHalfLine);

    // Starts just out of sight: with the centre 250 to the left of the screen's edge, the right
    // side of the 500 wide picture touches that edge.
    host.setX(screen().left - kHost.width() / 2);
    scope().transition(host, {.time = 500ms, .x = kHost.centre().x});
}

void MenuScreen::addForwardButtons()
{
    const auto plain = [this](std::string_view id, std::string_view label) -> Button& {
        return addLabelledButton(view(), id, label, kForwardSize);
    };
    placeInColumn(addRaceButton(view(), texts().gotoraces), 0, scene::kRaceKinds);
    placeInColumn(plain("gotomygarage", texts().gotogarage), 1, scene::kGarage);
    placeInColumn(plain("gotodealer", texts().gotobuys), 2, scene::kDealer);
    placeInColumn(plain("gotoworkshop", texts().gotoimprove), 3, scene::kWorkshop);
    placeInColumn(plain("gotosettings", texts().gotosettings), 4, scene::kSettings);
}

// The press handler keeps the button by reference and the scene's name as a view, so both must
// last as long as the button can be pressed.
void MenuScreen::placeInColumn(Button& button, int place, std::string_view scene)
{
    // Lower edges are worked out because the race button at place 0 is taller than the rest. They
    // fall at 180, 268, 356, 444 and 532, so place 1 spans 192 to 268 and leaves a gap of 12.
    const float bottom =
        kColumnTop + kRaceSize.height + static_cast<float>(place) * (kGap + kForwardSize.height);
    button.at(screen().right - kMargin - button.size().width / 2, bottom - button.size().height / 2)
        .onRelease(unlessLocked([this, &button, scene] { flashAndGoTo(button, scene); }));
    // The time grows from 700 ms at the top to 1900 ms at the fifth place.
    slideIn(button, Edge::Right, 700ms + place * 300ms);
}

void MenuScreen::addServiceButtons()
{
    constexpr float kLabelSize = 20;
    constexpr auto kRiseTime = 2000ms;
    Button& achievements =
        addLabelledButton(view(), "achievements", texts().achievements, kAchievementsSize, kLabelSize)
            .at(screen().left + kMargin + kAchievementsSize.width / 2, bottomRowY(screen()))
            .onRelease(menuNavigate([this] { showAchievements(); }));
    // Placed from the achievements button's bounds, so both are in position before either begins
    // to slide.
    Button& rank = addLabelledButton(view(), "rate", texts().rate, kRankSize, kLabelSize)
                       .at(achievements.bounds().right + kGap + kRankSize.width / 2, achievements.y())
                       .onRelease(menuNavigate([this] { showLeaderboard(); }));
    slideIn(achievements, Edge::Bottom, kRiseTime);
    slideIn(rank, Edge::Bottom, kRiseTime);
}

void MenuScreen::addGlobeAndSwitches()
{
    addRoundButton(0, "images/earthlanguages.png")
        .withId("languages")
        .withAlpha(kGlobeAlpha)
        .onRelease(menuNavigate([this] { changeLanguage(); }));
    // The two switches are kept as members because showSwitches sets their brightness again after
    // each press.
    musicSwitch_ =
        &addRoundButton(1, "images/music_on.png", "images/music_off.png").onRelease(unlessLocked([this] {
            toggleMusic();
        }));
    soundSwitch_ =
        &addRoundButton(2, "images/sounds_on.png", "images/sounds_off.png").onRelease(unlessLocked([this] {
            toggleSounds();
        }));
    // Follows both pointers without a check, so it has to come after they are set. This first call
    // shows the stored positions.
    showSwitches();
}

Button& MenuScreen::addRoundButton(int place, std::string_view image, std::string_view pressedImage)
{
    // Three of them share the width of the column above.
    constexpr float kPitch = kForwardSize.width / 3;
    // Each button stands in the middle of its share of 304 / 3, about 101. Place 0 is thus about
    // 51 in from the margin, and place 2 about 253.
    const float x = screen().right - kMargin - (static_cast<float>(place) + 0.5F) * kPitch;
    Button& button = view().add<Button>(image, kRoundSize, pressedImage).at(x, bottomRowY(screen()));
    // The innermost leads, so that none passes over another.
    slideIn(button, Edge::Right, 1900ms - place * 450ms);
    return button;
}

void MenuScreen::addFeedbackCorner()
{
    constexpr auto kFadeTime = 2000ms;
    const Rect area = Rect::from({screen().left + kMargin, screen().top + kMargin}, kFeedbackSize);
    fadeIn(view()
               .add<Button>(area.size(), kNight, kCornerRadius, kSteel)
               .withId("feedback")
               .at(area.centre())
               .labelled("feedback", lettering(14))
               .onRelease(unlessLocked([this] { sendFeedbackMail(); })),
           kFadeTime);

    // On a dark tag, since a wide screen puts lit windows behind it.
    Group& version = view().add<Group>().at(area.centre().x, area.bottom + kVersionSize.height);
    // The tag's centre is one tag height, 22, under the feedback button, which leaves a gap of 11
    // between them.
    version.add<Shape>(kVersionSize, kNight.withAlpha(0.8F)).rounded(kCornerRadius);
    version.add<Text>(std::string("v").append(config::version), lettering(12));
    fadeIn(version, kFadeTime);
}

Action MenuScreen::menuNavigate(Action action) const
{
    // The sound is inside the lock, so a refused press stays silent. The action is moved into the
    // handler because the parameter is gone by the time of the press.
    return unlessLocked([this, action = std::move(action)] {
        play(sound::kNavigation);
        action();
    });
}

void MenuScreen::showAchievements() const
{
    // With no game service the press does nothing beyond its click.
    if (GameService* service = context().gdata.gameservices)
        service->showAchievements();
}

void MenuScreen::showLeaderboard() const
{
    if (GameService* service = context().gdata.gameservices)
        service->showLeaderboard(config::leaderboardId);
}

void MenuScreen::changeLanguage() const
{
    // Set before the cut, because LanguageScreen::show returns to the menu at once when a language
    // is stored and this flag is off. Choosing a language clears it.
    state().frontEnd.sendfromsettings = true;
    cutTo(scene::kLanguage);
}

void MenuScreen::sendFeedbackMail() const
{
    context().engine.device().composeMail({.to = std::string(config::feedbackAddress),
                                           .subject = "Feedback VorGarage The Game",
                                           .body = "",
                                           .bodyIsHtml = true});
}

// The pointer to member lets music and sound share one path from the press to the new look.
void MenuScreen::toggle(Switch PlayerRecord::*setting)
{
    play(sound::kClick);
    // Comes before showSwitches, which reads the new position from the record.
    changePlayer([setting](PlayerRecord& player) { player.*setting = toggled(player.*setting); });
    applySwitches();
    showSwitches();
}

void MenuScreen::showSwitches() const
{
    musicSwitch_->setAlpha(switchAlpha(player().musiconoff));
    soundSwitch_->setAlpha(switchAlpha(player().soundsonoff));
}

} // namespace game
