#include "services/service_overlay.h"

namespace game {
namespace {

constexpr Size kCloseSize{56, 56};
/// From the screen's top right corner: on the part of the bar above its stripe.
constexpr Vec2 kCloseOffset{-44, 34};

} // namespace

ServiceOverlay::ServiceOverlay(engine::Engine& engine, std::string_view name, std::string_view title,
                               std::string_view background)
    : Overlay(engine, name), body_(view().add<Group>())
{
    if (!background.empty())
        addBackground(body_, background);
    addTitleBar(view(), title);
    view()
        .add<Button>("images/closebutton.png", kCloseSize)
        .withId("close")
        .at(Vec2{screen().right, screen().top} + kCloseOffset)
        .onRelease([this] { close(); });
}

Rect ServiceOverlay::room() const
{
    return {screen().left, screen().top + kTitleBar.size.height, screen().right, screen().bottom};
}

} // namespace game
