/*
 * Builds the panel that settings pages share, from the back layer to the front: background, title
 * bar, frame, black content area and back arrow. The content area is fixed, and the dividers are
 * centred on it.
 */
#include "scenes/common/panel_screen.h"

namespace game {

void PanelScreen::addPanel(std::string_view title, std::string_view backId, Action back)
{
    constexpr float kRim = 10;
    addBackground(view(), "images/dealership_bg.png");
    addTitleBar(view(), title);
    addFrame(view(), kPanel, kContent.grownBy(kRim));
    view().add<Shape>(kContent, engine::kBlack);
    addBackArrow(backId, std::move(back));
}

void PanelScreen::addDivider(float y)
{
    constexpr float kHalfLength = 280;
    const float middle = kContent.centre().x;
    // The line is 2 high and runs from 200 to 760, around the content's middle at 480.
    view()
        .add<Shape>(Rect{middle - kHalfLength, y - 1, middle + kHalfLength, y + 1}, engine::kClear)
        .gradient(engine::Axis::Horizontal, kSunset, kSea);
}

void PanelScreen::openPage(std::string_view url) const
{
    play(sound::kNavigation);
    context().engine.device().openUrl(url);
}

} // namespace game
