#pragma once

#include "engine/button.h"
#include "engine/owned.h"
#include "engine/scope.h"
#include "engine/screen_metrics.h"

#include <string_view>

/// The game's look: the colours, frames and lettering that every screen is made of.
namespace game {

// The engine's everyday words.
using engine::Action;
using engine::Button;
using engine::Color;
using engine::Group;
using engine::Image;
using engine::Owned;
using engine::Rect;
using engine::Scope;
using engine::ScreenMetrics;
using engine::Shape;
using engine::Size;
using engine::Text;
using engine::TextStyle;
using engine::Vec2;
using std::chrono_literals::operator""ms;

// From the pictures' palette.
inline constexpr Color kInk = Color::hex(0x0d0a1a);
inline constexpr Color kNight = Color::hex(0x1a1433);
inline constexpr Color kSteel = Color::hex(0xaeb6c8);
inline constexpr Color kGold = Color::hex(0xffd447);
inline constexpr Color kSunset = Color::hex(0xff9468);
inline constexpr Color kSea = Color::hex(0x27a3c4);

/// The opacity of a control that has nothing to offer just now. It still takes touches.
inline constexpr float kDimmed = 0.5F;

inline constexpr engine::SlicedPicture kButtonPlate{"images/emptybutton.png", {96, 64}, 16};
inline constexpr engine::SlicedPicture kPanel{"images/panel.png", {96, 96}, 16};
inline constexpr engine::SlicedPicture kTitleBar{"images/titlebar.png", {96, 80}, 16};
inline constexpr engine::SlicedPicture kFooterBar{"images/footerbar.png", {96, 64}, 16};
inline constexpr engine::SlicedPicture kWhiteFrame{"images/whiteframe.png", {48, 28}, 8};
inline constexpr engine::SlicedPicture kCard{"images/card.png", {144, 144}, 32};

namespace picture {

inline constexpr std::string_view kMenuBackground = "images/background.jpg";
inline constexpr std::string_view kMorvakis = "images/morvakis1.png";
inline constexpr std::string_view kUncleVarnis = "images/uncleVarnis.png";
inline constexpr std::string_view kCoin = "images/coin.png";
inline constexpr std::string_view kTrophy = "images/achievements/trophy.png";

} // namespace picture

/// Light lettering with a dark shadow, which reads on any picture.
constexpr TextStyle lettering(float size, Color color = engine::kWhite, Size fit = {})
{
    return {.size = size, .color = color, .fit = fit, .shadow = kInk};
}

/// The game's ordinary button. A label too long for it shrinks.
Button& addLabelledButton(Group& group, std::string_view id, std::string_view label, Size size,
                          float textSize = 24);

/// A dark plate to go under a control, which keeps the scenery from showing through it while it is dimmed.
Shape& addBacking(Group& group, Size size);

/// A button that cannot be seen, for what is drawn over it.
Button& addTouchArea(Group& group, std::string_view id, Rect area);

/// A frame or panel stretched over `area`.
Image& addFrame(Group& group, const engine::SlicedPicture& picture, Rect area);

/// A picture that covers the screen in every shape from 4:3 to 20:9.
Image& addBackground(Group& group, std::string_view path);

/// The bar across the top of the screen, with the title in its middle, clear of a back arrow.
Image& addTitleBar(Group& group, std::string_view title, float textSize = 32);

/// Springs an object up to its full size.
void popIn(Scope& scope, engine::Node& node);

} // namespace game
