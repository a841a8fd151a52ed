/*
 * Lets the player step through the cars with two arrows. The id of the car on show is the shared
 * state: an arrow looks for the next offered id on its side, swaps the car, and then both arrows
 * and the description are brought up to date.
 */
#include "scenes/common/car_browser.h"

namespace game {
namespace {

constexpr Size kArrowSize{60, 90};
/// From the middle of the body's bottom edge to the right arrow's centre.
constexpr Vec2 kArrowOffset{CarView::kWidth / 2 + 36, -50};

} // namespace

void CarBrowser::addBrowser(int firstShown)
{
    shown_ = firstShown;
    addCar(shown_, stand(), CarView::Wheels::Layered);
    leftArrow_ = &addArrow("leftbutton", "images/arrow_L.png", Way::Left);
    rightArrow_ = &addArrow("rightbutton", "images/arrow_R.png", Way::Right);
    // Comes last, since it sets the opacity of both arrows.
    refresh();
}

Vec2 CarBrowser::stand() const
{
    // With `acw` at 1400, 200 units stay free between the car's right edge and the screen's.
    return {screen().right - CarView::kWidth / 2 - screen().acw / 7, floorY()};
}

Button& CarBrowser::addArrow(std::string_view id, std::string_view picture, Way way)
{
    return view()
        .add<Button>(picture, kArrowSize, picture)
        .at(stand() + Vec2{static_cast<float>(way) * kArrowOffset.x, kArrowOffset.y})
        .withId(id)
        .onRelease([this, way] { carArrowFunction(way); });
}

std::optional<int> CarBrowser::neighbour(Way way) const
{
    const auto step = static_cast<int>(way);
    // Skips cars that are not offered and does not wrap: from 4 with step 1, if 5 is not offered
    // but 6 is, the answer is 6.
    for (int id = shown_ + step; id >= 1 && id <= kCarCount; id += step) {
        if (offers(id))
            return id;
    }
    return std::nullopt;
}

void CarBrowser::carArrowFunction(Way way)
{
    // A dimmed arrow still takes presses; this makes them silent and without effect.
    const std::optional<int> next = neighbour(way);
    if (!next)
        return;
    play(sound::kClick);
    // Set before `refresh`, which looks for neighbours from this id.
    shown_ = *next;
    showCar(shown_);
    refresh();
}

void CarBrowser::refresh()
{
    leftArrow_->setAlpha(neighbour(Way::Left) ? 1 : kDimmed);
    rightArrow_->setAlpha(neighbour(Way::Right) ? 1 : kDimmed);
    describeCar();
}

} // namespace game
