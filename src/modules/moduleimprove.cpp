/*
 * Builds the parts box on the front plane and carries a touch on an entry through to a paid
 * purchase. A pick goes into the shared workshop state and brings up the buy button, which checks
 * the coins, then the power limit, before `purchase` changes the records in one save. The
 * pictures, the mark, the offer and the button all belong to `view_`, so their pointers are good
 * only while a box is open. Coins, fitted parts and the car's power are loaded afresh whenever
 * they are needed.
 */
#include "modules/moduleimprove.h"

#include "data/cardata.h"
#include "data/imprdataoncar.h"
#include "data/seconddata.h"
#include "engine/scroll_view.h"
#include "ui/sounds.h"

#include <sstream>
#include <string>

namespace game {
namespace {

constexpr float kBoxHeight = 180;
constexpr float kBoxMargin = 20;
constexpr float kGap = 6;
constexpr float kOutline = 4;

constexpr float kEntryWidth = 240;
constexpr Size kPictureSize{126, 90};
// From an entry's top left corner.
constexpr Vec2 kPictureCentre{168, 60};
constexpr Vec2 kGainCorner{14, 28};
constexpr float kNameY = 126;
constexpr float kPriceY = 152;
/// From the picture's centre.
constexpr Vec2 kMarkOffset{46, -28};

constexpr Color kCardColor = Color::hex(0xe4e8f2);
constexpr TextStyle kNameStyle{.size = 16, .color = kInk};
constexpr TextStyle kGainStyle{.size = 13, .color = engine::kRed, .align = engine::Align::Left};

constexpr Size kCloseSize{44, 44};
constexpr Size kBuySize{160, 44};
/// From the speech bubble's centre to the buy button's, which hangs beside the bubble's tail.
constexpr float kBuyDrop = 76;
// Centred on the speech bubble, a refusal is 2 * 76 + 44 = 196 high and so reaches 98 down. That
// is the buy button's lower edge: 76 to its centre and 22 for half its height.
constexpr Size kRefusalSize{PartsBox::kSpeechSize.width, 2 * kBuyDrop + kBuySize.height};
constexpr auto kRefusalTime = 600ms;

/// "HP:\n+0.75%", with no more decimals than it needs.
std::string gainText(const Part& part)
{
    // A stream drops trailing zeros by default, where `std::to_string` would write 0.750000.
    std::ostringstream text;
    text << "HP:\n+" << part.gainpower << '%';
    return text.str();
}

} // namespace

// The catalogue and the chosen car are read once, here. After a change of car a new box object is
// needed, or parts would be bought for the old one.
PartsBox::PartsBox(Context& context, const GeneralTexts& texts, PurchaseListener onPurchase)
    : context_(context),
      shared_(context.state.workshop),
      texts_(texts),
      onPurchase_(std::move(onPurchase)),
      catalogue_(context.saves.loadRecord<PartsCatalogue>()),
      car_(context.saves.loadRecord<CarList>().chosencar),
      scope_(context.engine.scheduler())
{}

void PartsBox::improvemodbox()
{
    // Without a chosen kind nothing opens, and a box that is already open stays as it is.
    if (!shared_.chosenimprv)
        return;
    kind_ = *shared_.chosenimprv;
    view_.reset(context_.engine.plane(engine::Plane::Front).add<Group>());

    const ScreenMetrics& screen = context_.engine.screen();
    const float bottom = screen.bottom - kKindStripHeight - kGap;
    const Rect box{static_cast<float>(shared_.positionimpmod) + kBoxMargin, bottom - kBoxHeight,
                   screen.right - kBoxMargin, bottom};
    try {
        view_->add<Shape>(box, engine::kWhite).stroked(kInk, kOutline);
        addStrip(box.grownBy(-kOutline / 2));
        // Needs the pictures and the mark that `addStrip` has just made.
        showWhatIsFitted();
        addButtons(box);
    } catch (...) {
        // A picture that cannot load stops the box halfway, and its entries would reach for the parts of the
        // last box, which are gone: none of it stays to be touched.
        removehelpbox2();
        throw;
    }
}

void PartsBox::removehelpbox2()
{
    // The refusal timers stop before the view goes, so none of them fires for a bubble whose
    // parent is gone.
    scope_.cancelAll();
    view_.reset();
}

void PartsBox::addStrip(Rect box)
{
    Group& strip =
        view_->add<engine::ScrollView>(box, engine::Axis::Horizontal, kOfferedLevels * kEntryWidth, kHandOver)
            .content();
    for (int level = 1; level <= kOfferedLevels; ++level)
        addEntry(strip, level, box.height());
    // One mark serves the whole strip: `showWhatIsFitted` moves it to the fitted entry or hides
    // it.
    fittedMark_ = &strip.add<Text>("√", lettering(32, engine::kRed));
}

void PartsBox::addEntry(Group& strip, int level, float height)
{
    const Part& part = catalogue_.part(kind_, level);
    // Levels count from 1, so level 3 starts at 2 * 240 = 480.
    const Vec2 corner{static_cast<float>(level - 1) * kEntryWidth, 0};
    const Rect area = Rect::from(corner, {kEntryWidth, height});

    strip.add<Shape>(area.grownBy(-kGap), kCardColor);
    addTouchArea(strip, std::to_string(level), area).onRelease([this, level] { dothebuy(level); });
    // Kept because the picture's alpha later decides whether the level can be picked.
    pictures_[level] = &strip.add<Image>(part.filename, kPictureSize).at(corner + kPictureCentre);
    strip.add<Text>(part.name, kNameStyle).at(area.centre().x, kNameY);
    strip.add<Text>(part.coinscost.withUnit(), kNameStyle).at(area.centre().x, kPriceY);
    strip.add<Text>(gainText(part), kGainStyle).anchored(engine::kTopLeft).at(corner + kGainCorner);
}

void PartsBox::addButtons(Rect box)
{
    offer_ = &view_->add<Group>().at(speechCentre() + Vec2{0, kBuyDrop}).hidden();
    addBacking(*offer_, kBuySize);
    buyButton_ = &addLabelledButton(*offer_, "buypart", texts_.mibuybtn, kBuySize, 20).onRelease([this] {
        completethebuy();
    });
    view_->add<Button>(kCloseSize, engine::kRed, 0.0F, kInk)
        .labelled("X", lettering(24, engine::kWhite, kCloseSize))
        .at(box.left + kGap, box.top)
        .withId("closeparts")
        .onRelease([this] { removehelpbox(); });
}

void PartsBox::showWhatIsFitted()
{
    const auto parts = context_.saves.loadRecord<FittedParts>();
    const int fitted = parts.fittedLevel(kind_, car_);
    // A fitted level outside the strip's range, or one that was not bought, gets no mark. Entries
    // are then dimmed by purchase alone.
    const bool marked = fitted >= 1 && fitted <= kOfferedLevels && parts.isBought(kind_, car_, fitted);

    for (int level = 1; level <= kOfferedLevels; ++level) {
        // With level 3 bought and fitted, 1 and 2 are dimmed even if they were skipped, 3 is
        // dimmed as bought, and a higher level that was not bought stays bright.
        const bool passed = parts.isBought(kind_, car_, level) || (marked && level < fitted);
        pictures_[level]->setAlpha(passed ? kDimmed : 1);
    }
    fittedMark_->setVisible(marked);
    if (marked)
        fittedMark_->at(pictures_[fitted]->position() + kMarkOffset);
}

void PartsBox::dothebuy(int level)
{
    // The alpha from `showWhatIsFitted` is the test here, so a change to the dimming also changes
    // what can be picked.
    if (pictures_[level]->alpha() <= kDimmed)
        return;
    playEffect(context_.engine.audio(), sound::kClick);
    shared_.breakimprvop = false;
    shared_.theimprovementis = kind_;
    // Stored even when the coins fall short, because `pickedPart` looks the part up by this level
    // for the price check that follows.
    shared_.pickedLevel[kind_] = level;
    showBuyButton();
}

void PartsBox::showBuyButton()
{
    const bool affordable = canAfford(pickedPart(kind_));
    offer_->setVisible(true);
    buyButton_->setAlpha(affordable ? 1 : kDimmed);
    if (!affordable)
        showNoCashBubble();
}

void PartsBox::completethebuy()
{
    const Part& part = pickedPart(kind_);
    // The button is dimmed but not hidden when the coins fall short, so a touch can still arrive
    // and the price has to be checked again.
    if (!canAfford(part))
        return;
    // The car as it is stored now, with every part fitted since the workshop opened.
    if (context_.saves.loadRecord<CarList>().driven().canTake(kind_, part.gainpower))
        purchase(part);
    else
        showPowerLimitBubble();
}

void PartsBox::purchase(const Part& part)
{
    playEffect(context_.engine.audio(), sound::kPurchase);
    shared_.breakimprvop = false;

    // The part, the coins and the horsepower that the workshop fits at once.
    context_.saves.asOneSave([&] {
        context_.saves.changeRecord<FittedParts>(
            [this](FittedParts& parts) { parts.buy(kind_, car_, shared_.pickedLevel[kind_]); });
        const Coins coinsLeft =
            context_.saves
                .changeRecord<PlayerRecord>([&part](PlayerRecord& player) { player.coins -= part.coinscost; })
                .coins;

        // With the offer hidden, a second tap cannot pay for the same part again.
        offer_->setVisible(false);
        // Loads the fitted parts again, so it has to come after `buy` for the new level to be
        // dimmed.
        showWhatIsFitted();
        onPurchase_(kind_, part, coinsLeft);
    });
}

// Unlike `removehelpbox2`, it also clears the chosen kind, so `improvemodbox` opens nothing until
// another kind is chosen.
void PartsBox::removehelpbox()
{
    removehelpbox2();
    shared_.chosenimprv.reset();
}

void PartsBox::showBubble(Bubble& bubble, std::string_view text)
{
    // A timer left over from an earlier refusal would take the new one down too soon: shown again
    // after 400 ms, it would vanish 200 ms later instead of 600.
    bubble.timer.cancel();
    bubble.view.reset(view_->add<Group>().at(speechCentre()));
    bubble.view->add<Shape>(kRefusalSize, engine::kWhite).rounded(2 * kGap).stroked(kInk, kOutline);
    bubble.view->add<Text>(text, TextStyle{.size = 24, .color = engine::kRed});
    bubble.timer = scope_.after(kRefusalTime, [&bubble] { bubble.view.reset(); });
}

Vec2 PartsBox::speechCentre() const
{
    return {static_cast<float>(shared_.imprbubbleX), static_cast<float>(shared_.imprbubbleY)};
}

bool PartsBox::canAfford(const Part& part) const
{
    return context_.saves.loadRecord<PlayerRecord>().coins >= part.coinscost;
}

} // namespace game
