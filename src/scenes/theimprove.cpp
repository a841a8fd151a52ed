/*
 * Lets the player pick a kind of part from a strip and fits what is bought to the driven car. A
 * tap stores the kind in the shared workshop state and opens the parts box. From there news comes
 * back in two ways: a purchase calls fit directly, while picks and the closing of the box are
 * noticed by a step that reads the shared state in each frame. The mechanic's words, his portrait
 * and the dimmed icon all follow from the open kind.
 */
#include "scenes/theimprove.h"

#include "engine/scroll_view.h"

#include <functional>
#include <string_view>

namespace game {
namespace {

constexpr std::string_view kMechanic = picture::kMorvakis;
constexpr std::string_view kEcuMechanic = "images/varkos1.png";
/// Low enough for the parts box's refusals, which are taller, to pass under the coin readout.
constexpr Speaker::BubbleLayout kBubble{PartsBox::kSpeechSize, 72};

constexpr float kKindWidth = 140;
constexpr Size kIconSize{120, 110};
constexpr float kCarGap = 50;
/// From the kind strip up to the body's bottom edge.
constexpr float kCarRise = 36;

constexpr std::string_view kGarageId = "gotoMygarage";
constexpr std::string_view kRaceId = "gotoRace";

/// What the mechanic says of a kind of part.
struct Remarks {
    // A pointer to a member names the phrase without fixing the language; it is applied to the
    // current texts when the mechanic speaks.
    Phrase GeneralTexts::*onTap;
    Phrase GeneralTexts::*praise;
};

// Rows are looked up by PartKind and carry no label of their own, so their order must follow that
// enum.
constexpr PerPartKind<Remarks> kRemarks{{{
    {&GeneralTexts::theimprovenewturbo, &GeneralTexts::theimprovenewturbogood},
    {&GeneralTexts::theimprovenewnitro, &GeneralTexts::theimprovenewnitrogood},
    {&GeneralTexts::theimprovenewexhaust, &GeneralTexts::theimprovenewexhaustgood},
    {&GeneralTexts::theimprovenewecu, &GeneralTexts::theimprovenewecugood},
    {&GeneralTexts::theimprovenewfilter, &GeneralTexts::theimprovenewfiltergood},
    {&GeneralTexts::theimprovenewcubism, &GeneralTexts::theimprovenewcubismgood},
    {&GeneralTexts::theimprovenewcool, &GeneralTexts::theimprovenewcoolgood},
}}};

} // namespace

// The parts box keeps a callback bound to this object, so the screen must stay at its address
// while the box lives.
WorkshopScreen::WorkshopScreen(Context& context)
    : CarScreen(context, music::kRaceKinds),
      shared_(state().workshop),
      partsBox_(context, texts(), std::bind_front(&WorkshopScreen::fit, this))
{}

void WorkshopScreen::create()
{
    addBackdrop("images/background_Garage.png", {1440, 720});
    // The stats panel comes first because the mechanic, the strip, the car and the side buttons
    // all take their places from its bounds.
    addStats();
    addHeader(texts().theimprovetitle);
    addMechanic();
    addKindStrip();
    const Vec2 stand{stats_->bounds().right + kCarGap + CarView::kWidth / 2,
                     screen().bottom - PartsBox::kKindStripHeight - kCarRise};
    addCar(cars().chosencar, stand, CarView::Wheels::Plain);
    addButtons();
}

void WorkshopScreen::show(Phase phase)
{
    Screen::show(phase);
    if (phase == Phase::Did)
        scope().eachFrame([this] { applyImprovementFunction(); });
}

void WorkshopScreen::hide(Phase phase)
{
    Screen::hide(phase);
    // The box is removed as the screen starts to leave, not after it has gone.
    if (phase == Phase::Will)
        partsBox_.removehelpbox2();
}

void WorkshopScreen::addStats()
{
    const StatPanel::Stats stats{{{texts().theimprovetopspeed, texts().theimprovekmh, 0.58},
                                  {texts().theimprovehorsepower, texts().theimprovehp, 0.3},
                                  {texts().theimproveweight, texts().theimprovekilos, 185000},
                                  {texts().theimprovehandle, "", 1.86}}};
    stats_ = &view().add<StatPanel>(stats).at(screen().left + kMargin, roomTop());
    stats_->show(cars().driven());
    // Left in the shared workshop state, like the bubble's centre below; this screen does not read
    // either back.
    shared_.positionimpmod = stats_->bounds().right;
}

void WorkshopScreen::addMechanic()
{
    mechanic_ = &view()
                     .add<Speaker>(kMechanic, texts().theimprovebubble1, kBubble)
                     .at(stats_->bounds().right + kMargin, roomTop());
    shared_.imprbubbleX = mechanic_->bubbleCentre().x;
    shared_.imprbubbleY = mechanic_->bubbleCentre().y;
}

void WorkshopScreen::addKindStrip()
{
    const Rect area{stats_->bounds().right, screen().bottom - PartsBox::kKindStripHeight, screen().right,
                    screen().bottom};
    // The content is as long as all the kinds together: seven of them at 140 each make 980, and
    // the strip scrolls when its window is narrower.
    Group& strip = view()
                       .add<engine::ScrollView>(area, engine::Axis::Horizontal, kPartKindCount * kKindWidth,
                                                PartsBox::kHandOver)
                       .content();
    Vec2 corner;
    for (const PartKindInfo& info : kPartKinds) {
        const Rect entry = Rect::from(corner, kIconSize);
        // The handler refers to the entry in kPartKinds itself, not to a copy that would end with
        // the loop.
        addTouchArea(strip, info.buttonId, entry).onRelease([this, &info] { checkwidgetscroll(info.kind); });
        addBacking(strip, kIconSize).at(entry.centre());
        icons_[info.kind] = &strip.add<Image>(info.icon, kIconSize).at(entry.centre());
        corner.x += kKindWidth;
    }
}

void WorkshopScreen::addButtons()
{
    const auto handler = [this](Button& button) { workshopButtonFunction(button); };
    onPress(addBackArrow("gotoMenu"), handler);

    const Rect panel = stats_->bounds();
    const Vec2 middle{panel.centre().x, (panel.bottom + screen().bottom) / 2};
    // Half a button's height plus a margin, taken up and down from the middle, leaves two margins
    // between the buttons.
    const Vec2 apart{0, kButtonSize.height / 2 + kMargin};
    onPress(addSideButton(kGarageId, texts().theimprovemygarage, middle - apart, 500ms), handler);
    onPress(addSideButton(kRaceId, texts().theimproverace, middle + apart, 500ms), handler);
}

void WorkshopScreen::checkwidgetscroll(PartKind kind)
{
    play(sound::kClick);
    // Forgets a pick made in the previous kind, so that the frame step does not praise it after
    // the switch.
    shared_.theimprovementis.reset();
    shared_.chosenimprv = kind;
    presentKind(kind);
    // An open box is removed before the next is built, so tapping another icon replaces it.
    partsBox_.removehelpbox2();
    partsBox_.improvemodbox();
}

void WorkshopScreen::workshopButtonFunction(Button& button)
{
    // Clears the pick before the screen changes, so the mechanic does not answer it on the way
    // out.
    shared_.theimprovementis.reset();
    if (button.id() == kGarageId)
        flashAndGoTo(button, scene::kGarage);
    else if (button.id() == kRaceId)
        flashAndGoTo(button, scene::kRaceKinds);
    else
        clickAndGoTo(scene::kMenu);
}

void WorkshopScreen::applyImprovementFunction()
{
    // The flag makes the mechanic answer once, although the pick stays set over many frames. He
    // answers again only after the flag has been cleared.
    if (const std::optional<PartKind> kind = shared_.theimprovementis; kind && !shared_.breakimprvop) {
        shared_.breakimprvop = true;
        mechanic_->say(partsBox_.pickedPart(*kind).name + (texts().*kRemarks[*kind].praise).str());
    }
    // Runs in each frame without an open kind, so closing the box needs no message of its own to
    // bring back the greeting.
    if (!shared_.chosenimprv)
        presentKind(std::nullopt);
}

void WorkshopScreen::fit(PartKind kind, const Part& part, Coins coinsLeft)
{
    showCoins(coinsLeft);
    // The car is changed before the stats are shown, otherwise they would still give the figures
    // without the new part.
    changeCars([&](CarList& cars) { cars.driven().fit(kind, part.gainpower); });
    stats_->show(cars().driven());
}

void WorkshopScreen::presentKind(std::optional<PartKind> open)
{
    // An empty optional equals no kind, so with nothing open every icon returns to full strength.
    for (const PartKindInfo& info : kPartKinds)
        icons_[info.kind]->setAlpha(info.kind == open ? kDimmed : 1);
    mechanic_->showPortrait(open == PartKind::Ecu ? kEcuMechanic : kMechanic);
    mechanic_->say(open ? texts().*kRemarks[*open].onTap : texts().theimprovebubble1);
}

} // namespace game
