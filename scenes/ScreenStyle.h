// ScreenStyle: the look the level screens share: the colours of their controls, the size of a
// button and the anchor points they place elements at.
#pragma once

#include "platform/core/Color.h"
#include "platform/core/Vector3.h"

namespace scenes::style {

// Controls.
inline constexpr engine::Color kGo{0.10f, 0.58f, 0.44f};    // start, and the main control of every result page
inline constexpr engine::Color kGrey{0.35f, 0.35f, 0.38f};  // the second choice of a page
inline constexpr engine::Color kAd{0.85f, 0.62f, 0.12f};     // a control that plays an advertisement
inline constexpr engine::Color kWhite = engine::Color::white();
inline constexpr engine::Vector2 kButtonSize{620, 150};

// Anchors, as fractions of the parent.
inline constexpr engine::Vector2 kTopLeft{0, 1};
inline constexpr engine::Vector2 kTopCentre{0.5f, 1};
inline constexpr engine::Vector2 kTopRight{1, 1};
inline constexpr engine::Vector2 kCentre{0.5f, 0.5f};
inline constexpr engine::Vector2 kBottomCentre{0.5f, 0};

}  // namespace scenes::style
