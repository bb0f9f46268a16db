/*
 * Keeps a colour as one packed sRGB integer, the form in which the palette is written. Shade
 * scales those stored values directly and packs the result again, while ToLinear leaves the packed
 * form for floating-point channels.
 */
#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

namespace art {

/// 0xRRGGBB in sRGB.
using Colour = std::uint32_t;

/// Darker for a factor below 1, lighter above it.
Colour Shade(Colour colour, float factor);

glm::vec3 ToLinear(Colour colour);

/// The palette that all models share.
namespace palette {

// Neutral when multiplied, so a white face shows the plain colour of its material.
inline constexpr Colour White = 0xffffff;
inline constexpr Colour Chalk = 0xf6f1e7;
inline constexpr Colour Cream = 0xf3e2bf;
inline constexpr Colour Sand = 0xe6c795;
inline constexpr Colour Clay = 0xd6a06c;
inline constexpr Colour Terracotta = 0xc8664a;
inline constexpr Colour Wood = 0xb5814b;
inline constexpr Colour Bark = 0x77523a;
inline constexpr Colour Red = 0xe2433b;
inline constexpr Colour Coral = 0xf08a6c;
inline constexpr Colour Rose = 0xeeb0a8;
inline constexpr Colour Orange = 0xf7892b;
inline constexpr Colour Saffron = 0xf9c23c;
inline constexpr Colour Lime = 0x9ccb52;
inline constexpr Colour Grass = 0x7db655;
inline constexpr Colour Leaf = 0x55a04e;
inline constexpr Colour Pine = 0x35794f;
inline constexpr Colour Mint = 0xa9d9bd;
inline constexpr Colour Turquoise = 0x25bdbd;
inline constexpr Colour Teal = 0x1d8590;
inline constexpr Colour Water = 0x4cb8dc;
inline constexpr Colour Sky = 0xa3cde8;
inline constexpr Colour Lapis = 0x2b58ab;
inline constexpr Colour Glass = 0x41688a;
inline constexpr Colour Plum = 0x7d48a3;
inline constexpr Colour Stone = 0xcdc6b9;
inline constexpr Colour Steel = 0xaab3bb;
inline constexpr Colour Asphalt = 0x5d626d;
inline constexpr Colour Slate = 0x434b58;
inline constexpr Colour Ink = 0x24262c;

}

}
