/*
 * Provides a float RGB colour that can be computed at compile time, and named constants built with
 * it from hex values. Arithmetic stays in floats and is not clamped, so a result may leave 0..1
 * until it is packed into bytes.
 */
#pragma once
// The one palette of the toy world and the interface. Every model takes its colours from here,
// so that the game reads as one set.

#include "engine/render/renderer.h"

namespace kit {

// Holds no alpha; that is supplied when packing. A default colour is white.
struct Color {
    float r = 1, g = 1, b = 1;
    constexpr Color() = default;
    constexpr Color(float red, float green, float blue) : r(red), g(green), b(blue) {}
    // From 0xRRGGBB.
    static constexpr Color Hex(unsigned rgb) {
        // Each channel is shifted down, masked to 8 bits and divided by 255: 0xffb820 gives 255,
        // 184 and 32, or about 1.0, 0.72 and 0.13. Bits above the low 24 are ignored.
        return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f,
                static_cast<float>((rgb >> 8) & 0xFF) / 255.0f, static_cast<float>(rgb & 0xFF) / 255.0f};
    }
    constexpr Color Scaled(float k) const { return {r * k, g * k, b * k}; }
    // Linear per channel: t = 0 keeps this colour and t = 1 gives `o`. Going from 0.2 to 0.6 at t
    // = 0.25 gives 0.3. A t outside 0..1 extrapolates.
    constexpr Color Mix(Color o, float t) const {
        return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t};
    }
    eng::Rgba8 Packed(float alpha = 1.0f) const;
};

namespace palette {
// Interface colours.
inline constexpr Color kInk = Color::Hex(0x1b2350);
inline constexpr Color kPaper = Color::Hex(0xfff8ec);
inline constexpr Color kGo = Color::Hex(0x5fd038);
inline constexpr Color kPay = Color::Hex(0xffb820);
inline constexpr Color kVideo = Color::Hex(0xa958f0);
inline constexpr Color kNavigate = Color::Hex(0x2f8cf0);
inline constexpr Color kWarn = Color::Hex(0xef3b4f);
inline constexpr Color kXp = Color::Hex(0x3fe0ff);

// World colours: calm ground, saturated obstacles.
inline constexpr Color kWhite = Color::Hex(0xf4f1ea);
inline constexpr Color kAsphalt = Color::Hex(0x5d6375);
inline constexpr Color kPavement = Color::Hex(0xd9cdb8);
inline constexpr Color kGrass = Color::Hex(0x6cc04a);
inline constexpr Color kLeaf = Color::Hex(0x4faa3c);
inline constexpr Color kBlossom = Color::Hex(0xf6a6c8);
inline constexpr Color kAutumn = Color::Hex(0xf07a2a);
inline constexpr Color kPine = Color::Hex(0x2f8a4a);
inline constexpr Color kBark = Color::Hex(0x7a4a2a);
inline constexpr Color kDirt = Color::Hex(0xd6a66a);
inline constexpr Color kRock = Color::Hex(0x9aa0b0);
inline constexpr Color kWater = Color::Hex(0x4cb8e8);
inline constexpr Color kMetal = Color::Hex(0x8c94aa);
inline constexpr Color kSteel = Color::Hex(0x5a6078);
inline constexpr Color kBaseFloor = Color::Hex(0x6e7896);
// Same value as kXp but a separate constant, so changing one leaves the other as it was.
inline constexpr Color kGlow = Color::Hex(0x3fe0ff);
inline constexpr Color kHazard = Color::Hex(0xffd23a);
inline constexpr Color kSkin = Color::Hex(0xf2b98a);
inline constexpr Color kSkinDark = Color::Hex(0xa86a45);
// characters.cpp repeats this value in kCurlyBrown, which does not follow a change made here.
inline constexpr Color kHair = Color::Hex(0x5a3422);
inline constexpr Color kDenim = Color::Hex(0x2c4aa8);
inline constexpr Color kShoe = Color::Hex(0xe83a48);
inline constexpr Color kGold = Color::Hex(0xffc21a);
inline constexpr Color kRoof = Color::Hex(0xd8553a);
inline constexpr Color kLilac = Color::Hex(0xb49ad8);
} // namespace palette

} // namespace kit
