/*
 * Makes the pieces that screens are put together from. Each `add` helper puts its object into the
 * group it is given and hands back a reference, so that the caller can go on to place or change
 * it. The title bar builds on `addFrame` and adds a text of its own, while `popIn` works on a node
 * that already exists.
 */
#include "ui/theme.h"

#include "engine/stage.h"

namespace game {
namespace {

constexpr Size kBackgroundSize{1440, 720};
/// Kept free at both ends of the title bar.
constexpr float kTitleMargin = 130;

} // namespace

Button& addLabelledButton(Group& group, std::string_view id, std::string_view label, Size size,
                          float textSize)
{
    return group.add<Button>(kButtonPlate, size).withId(id).labelled(label, lettering(textSize));
}

Shape& addBacking(Group& group, Size size)
{
    constexpr float kCornerRadius = 10;
    return group.add<Shape>(size, kInk).rounded(kCornerRadius);
}

Button& addTouchArea(Group& group, std::string_view id, Rect area)
{
    return group.add<Button>(area.size(), engine::kWhite)
        .at(area.centre())
        .withAlpha(engine::kUnseen)
        .withId(id);
}

Image& addFrame(Group& group, const engine::SlicedPicture& picture, Rect area)
{
    return group.add<Image>(picture, area.size()).at(area.centre());
}

Image& addBackground(Group& group, std::string_view path)
{
    return group.add<Image>(path, kBackgroundSize).at(group.stage().screen().centre());
}

Image& addTitleBar(Group& group, std::string_view title, float textSize)
{
    const ScreenMetrics& screen = group.stage().screen();
    Image& bar = addFrame(group, kTitleBar,
                          Rect::from({screen.left, screen.top}, {screen.acw, kTitleBar.size.height}));
    // Centred on the part above the bar's stripe.
    group.add<Text>(title, lettering(textSize, kGold, {screen.acw - 2 * kTitleMargin, 0}))
        .at(screen.cx, bar.y() - kTitleBar.border / 2 + 2);
    // The bar and not its title, so that callers can line things up with it.
    return bar;
}

void popIn(Scope& scope, engine::Node& node)
{
    // Starts at 0.7 of full size; the elastic easing overshoots 1 before it settles there.
    node.setScale(0.7F);
    scope.transition(node, {.time = 900ms, .scale = 1, .easing = engine::easing::outElastic});
}

} // namespace game
