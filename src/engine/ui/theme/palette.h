#pragma once
// The interface's colours: ink outlines, paper cards, and one colour per kind of action.

#include "engine/render/renderer.h"

namespace eng::ui::theme {

inline constexpr Rgba8 kInk = PackRgba(0x1b, 0x23, 0x50);
inline constexpr Rgba8 kPaper = PackRgba(0xff, 0xf8, 0xec);
inline constexpr Rgba8 kGo = PackRgba(0x5f, 0xd0, 0x38);       // green: play, confirm
inline constexpr Rgba8 kPay = PackRgba(0xff, 0xb8, 0x20);      // gold: spend, coins
inline constexpr Rgba8 kVideo = PackRgba(0xa9, 0x58, 0xf0);    // violet: watch a video
inline constexpr Rgba8 kNavigate = PackRgba(0x2f, 0x8c, 0xf0); // blue: go somewhere
inline constexpr Rgba8 kWarn = PackRgba(0xef, 0x3b, 0x4f);     // red: warnings, badges
inline constexpr Rgba8 kXp = PackRgba(0x3f, 0xe0, 0xff);       // cyan: experience
inline constexpr Rgba8 kWhite = PackRgba(0xff, 0xff, 0xff);

// Towards black (k < 1) or towards white (k > 1: 2 is white), alpha kept.
Rgba8 Shade(Rgba8 color, float k);

} // namespace eng::ui::theme
