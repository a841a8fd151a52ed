#include "modules/result_card.h"

#include "engine/particle_emitter.h"
#include "engine/stage.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string_view>

namespace game {
namespace {

constexpr float kVeilAlpha = 0.7F;
constexpr float kCardWidth = 800;
constexpr float kFrameInset = 20;
constexpr Size kLineRoom{720, 0};

constexpr Size kButtonSize{540, 72};
constexpr float kLabelSize = 28;
/// From one button's middle to the next one's.
constexpr float kButtonPitch = 82;

/// Where the card's top edge, its three lines, its main button and its bottom edge stand, from the screen's
/// centre. The video button goes above the main button, the stop button below it.
struct Layout {
    float top;
    std::array<float, 3> lines;
    float main;
    float bottom;
};
/// Leaves room for the video button, and for a second line that breaks in two.
constexpr Layout kThreeButtons{-308, {-254, -198, -148}, 0, 308};
constexpr Layout kTwoButtons{-198, {-140, -96, -64}, 0, 288};
constexpr Layout kOneButton{kTwoButtons.top, kTwoButtons.lines, 0, 232};

// For a card moved down, out from under the achievement notice.
constexpr float kBelowNotice = 10;
constexpr float kLineGap = 10;
constexpr float kLinesToButtons = 14;
constexpr float kScreenMargin = 6;
constexpr float kButtonsToPicture = 8;

constexpr std::string_view kFlag = "images/chequeredflag.png";
constexpr Size kFlagSize{60, 82};
constexpr Size kCoinSize{42, 42};
/// From one coin of a heap to the next in its row, and from one row up to the next.
constexpr Vec2 kCoinPitch{36, -26};

constexpr engine::EmitterSettings kCoinBurst{.texture = picture::kCoin,
                                             .maxParticles = 110,
                                             .lifespan = 2600ms,
                                             .angle = {0, 180},
                                             .speed = {340, 80},
                                             .startSize = {28, 0},
                                             .endSize = {48, 12}};

/// The words and the buttons for one result.
struct Form {
    std::array<std::string, 3> lines;
    std::string_view mainLabel;
    bool won = false;
    bool stopButton = false;
    bool videoButton = false;
};

std::string amountLine(const GeneralTexts& texts, Coins amount)
{
    return texts.mrcyouwoncoins1.str() + amount.digits() + texts.mrcyouwoncoins2.str();
}

Form formOf(const ResultCard::Summary& summary, const GeneralTexts& texts)
{
    using Lines = decltype(Form::lines);
    switch (summary.result) {
    case RaceResult::StreetWon:
        return {.lines = {amountLine(texts, summary.amountWon), texts.mrcdoubleornothing.str(),
                          texts.mrcwhatyouchose.str()},
                .mainLabel = texts.mrcnextrace,
                .won = true,
                .stopButton = true,
                .videoButton = true};
    case RaceResult::StreetLost:
        return {.lines = summary.falsestart
                             ? Lines{texts.mrcdidntwait1.str(), texts.mrcdidntwait2.str(),
                                     texts.mrcdidntwait3.str()}
                             : Lines{texts.mrcteatime.str(), texts.mrcbebetter.str(), texts.mrcuorcar.str()},
                .mainLabel = texts.mrcnmorvakis,
                .stopButton = true};
    case RaceResult::StageWon:
        return {
            .lines = {texts.mrcnicechamprace.str(), texts.mrcnextchamprace.str(), texts.mrcfeelstrong.str()},
            .mainLabel = texts.mrcnextrace,
            .won = true};
    case RaceResult::ChampionshipWon:
        return {.lines = {texts.mrcurchamp.str(),
                          texts.mrcuwonprize.str() + summary.championship.champprize.digits(),
                          texts.mrcwhatnow.str()},
                .mainLabel = texts.mrcnewchampionship,
                .won = true};
    case RaceResult::ChampionshipLost:
        break;
    }
    // This label is Greek in both languages.
    return {.lines = {texts.mrcnotready.str(), texts.mrccomeback.str(), texts.mrcandbebetter.str()},
            .mainLabel = "ΠΡΩΤΑΘΛΗΜΑΤΑ",
            .stopButton = true};
}

const Layout& layoutOf(const Form& form)
{
    if (form.videoButton)
        return kThreeButtons;
    return form.stopButton ? kTwoButtons : kOneButton;
}

/// `layout` while its headline is in `room`. Otherwise the card moves down into the room: its lines close up
/// under the room's top, its buttons follow them, and its bottom edge stays in the room. All is from the
/// screen's centre.
Layout fitted(const Layout& layout, const std::array<Text*, 3>& lines, const Form& form, Rect room)
{
    const float headlineTop = layout.lines[0] - lines[0]->size().height / 2;
    if (headlineTop >= room.top)
        return layout;
    Layout moved = layout;
    float y = room.top + kBelowNotice;
    for (std::size_t line = 0; line < lines.size(); ++line) {
        const float height = lines.at(line)->size().height;
        moved.lines.at(line) = y + height / 2;
        y += height + kLineGap;
    }
    const float above = form.videoButton ? kButtonPitch : 0;
    moved.main = std::max(layout.main, y - kLineGap + kLinesToButtons + above + kButtonSize.height / 2);
    moved.top = moved.lines[0] - (layout.lines[0] - layout.top);
    moved.bottom = std::min(layout.bottom + moved.main - layout.main, room.bottom - kScreenMargin);
    return moved;
}

Image& stand(Group& ground, std::string_view path, Size size, float x = 0)
{
    return ground.add<Image>(path, size).anchored(engine::kBottomEdge).at(x, 0);
}

/// One to each side, both flying outward.
void standFlags(Group& ground, float distance)
{
    for (const float side : {-1.0F, 1.0F})
        stand(ground, kFlag, kFlagSize, side * distance).setScale({side, 1});
}

/// The highest point of the object and all in it, in its group's coordinates, once each has grown to its
/// full size.
float topOf(const engine::Node& node)
{
    float top = node.y() + node.localBounds().top;
    for (const auto& child : node.children())
        top = std::min(top, node.y() + topOf(*child));
    return top;
}

} // namespace

ResultCard::ResultCard(engine::Stage& stage, const GeneralTexts& texts, const Summary& summary,
                       const Choices& choices, Rect room)
    : Chainable(stage),
      texts_(texts),
      scope_(stage.scheduler()),
      veil_(add<Shape>(stage.screen().bounds(), engine::kWhite).withAlpha(kVeilAlpha)),
      card_(add<Group>().at(stage.screen().centre()))
{
    veil_.onTouch([](const engine::Touch&) { return engine::TouchReply::Consume; });

    const Form form = formOf(summary, texts);
    if (form.won && summary.result != RaceResult::StageWon)
        card_.add<engine::ParticleEmitter>(kCoinBurst);
    // The frame goes behind the lines, but its size waits on theirs.
    auto& frame = card_.add<Group>();
    const std::array<Text*, 3> lines = addLines(form.lines, form.won ? kGold : kSunset);
    const Vec2 centre = stage.screen().centre();
    const Rect roomFromCentre{room.left - centre.x, room.top - centre.y, room.right - centre.x,
                              room.bottom - centre.y};
    const Layout layout = fitted(layoutOf(form), lines, form, roomFromCentre);
    for (std::size_t line = 0; line < lines.size(); ++line)
        lines.at(line)->setY(layout.lines.at(line));
    addFrame(frame, kCard, {-kCardWidth / 2, layout.top, kCardWidth / 2, layout.bottom});

    picture_ = &card_.add<Group>().at(0, layout.bottom - kFrameInset);
    addPicture(summary);

    buttons_ = &card_.add<Group>().at(0, layout.main);
    if (form.videoButton)
        addVideoButton(choices.watchVideo);
    if (summary.seriesOver)
        addSeriesEndNotice(layout.main);
    else
        addLabelledButton(*buttons_, "gotonextlevel", form.mainLabel, kButtonSize, kLabelSize)
            .onRelease(choices.next);
    if (form.stopButton)
        addLabelledButton(*buttons_, "gotoraces", texts.mrcraces, kButtonSize, kLabelSize)
            .at(0, kButtonPitch)
            .onRelease(choices.stop);

    const float lowestButton = layout.main + (form.stopButton ? kButtonPitch : 0) + kButtonSize.height / 2;
    pictureRoom_ = picture_->y() - lowestButton - kButtonsToPicture;
    fitPicture();
}

void ResultCard::showAmountWon(Coins amount)
{
    coinswontext1_->setText(amountLine(texts_, amount));
    popIn(scope_, *coinswontext1_);
    heapCoins(amount);
    fitPicture();
}

/// Shrinks the picture into the room below the buttons, if it stands higher than that.
void ResultCard::fitPicture()
{
    float height = 0;
    for (const auto& part : picture_->children())
        height = std::max(height, -topOf(*part));
    picture_->setScale(std::clamp(pictureRoom_ / height, 0.0F, 1.0F));
}

void ResultCard::withdraw()
{
    veil_.setVisible(false);
    buttons_->setVisible(false);
}

std::array<Text*, 3> ResultCard::addLines(const std::array<std::string, 3>& lines, Color headline)
{
    lines_ = &card_.add<Group>();
    coinswontext1_ = &lines_->add<Text>(lines[0], lettering(32, headline, kLineRoom));
    return {coinswontext1_, &lines_->add<Text>(lines[1], lettering(20, engine::kWhite, kLineRoom)),
            &lines_->add<Text>(lines[2], lettering(20, engine::kWhite, kLineRoom))};
}

/// On white, since red is hard to read on the card.
void ResultCard::addSeriesEndNotice(float y)
{
    card_.add<Shape>(kButtonSize, engine::kWhite).rounded(8).at(0, y);
    card_.add<Text>(texts_.nomoreenemies, TextStyle{.size = 16, .color = engine::kRed}).at(0, y);
}

void ResultCard::addVideoButton(const Action& watchVideo)
{
    Button& button =
        addLabelledButton(*buttons_, "morecoins", texts_.mrcmorecoins, kButtonSize, 18).at(0, -kButtonPitch);
    button.label().setColor(kGold);
    button.onRelease([this, &button, watchVideo] {
        button.setVisible(false);
        scope_.transition(*lines_, {.time = 200ms, .y = kButtonPitch / 2});
        watchVideo();
    });
}

void ResultCard::addPicture(const Summary& summary)
{
    switch (summary.result) {
    case RaceResult::StreetWon:
        picture_->setY(picture_->y() - kFrameInset / 2);
        standFlags(*picture_, 320);
        heapCoins(summary.amountWon);
        break;
    case RaceResult::StreetLost:
        stand(*picture_, picture::kMorvakis, {140, 140});
        break;
    case RaceResult::StageWon:
    case RaceResult::ChampionshipLost:
        addStages(summary.championship, summary.result == RaceResult::StageWon);
        break;
    case RaceResult::ChampionshipWon:
        picture_->setY(picture_->y() - kFrameInset / 2);
        popIn(scope_, stand(*picture_, picture::kTrophy, {144, 144}));
        standFlags(*picture_, 130);
        break;
    }
}

/// A mound that spreads by a coin with each doubling of the amount.
void ResultCard::heapCoins(Coins amount)
{
    constexpr int kNarrowest = 8;
    constexpr int kWidest = 15;
    constexpr int kTaper = 3;
    const auto doublings = static_cast<int>(std::bit_width(static_cast<std::uint64_t>(amount.count())));
    heap_.reset(picture_->add<Group>());
    float y = 0;
    for (int coins = std::min(kNarrowest + doublings, kWidest); coins > 0; coins -= kTaper) {
        for (int coin = 0; coin < coins; ++coin) {
            const float x = kCoinPitch.x * static_cast<float>(2 * coin + 1 - coins) / 2;
            stand(*heap_, picture::kCoin, kCoinSize, x).setY(y);
        }
        y += kCoinPitch.y;
    }
    popIn(scope_, *heap_);
}

/// The way to the trophy: a flag for each race, dark until it has been won.
void ResultCard::addStages(const Championship& championship, bool won)
{
    constexpr float kPitch = 72;
    constexpr Color kUnwon = Color::hex(0x50487c);
    const int racesWon = championship.raceDue() - (won ? 0 : 1);
    Group& way = picture_->add<Group>().at(-kPitch * static_cast<float>(championship.maxraces) / 2, -28);
    for (int race = 1; race <= championship.maxraces; ++race) {
        Image& flag = stand(way, kFlag, kFlagSize, kPitch * static_cast<float>(race - 1) - 12);
        if (race > racesWon)
            flag.tinted(kUnwon);
        else if (won && race == racesWon)
            popIn(scope_, flag);
    }
    stand(way, picture::kTrophy, {96, 96}, kPitch * static_cast<float>(championship.maxraces) + 6)
        .tinted(kUnwon);
}

} // namespace game
