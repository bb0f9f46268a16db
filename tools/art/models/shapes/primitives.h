#pragma once

#include <vector>

#include "tools/art/models/shapes/shape.h"

namespace art {

inline constexpr vec3 Right{1, 0, 0};
inline constexpr vec3 Up{0, 1, 0};
inline constexpr vec3 Down{0, -1, 0};
inline constexpr vec3 Forward{0, 0, 1};
inline constexpr vec3 Back{0, 0, -1};

/// A convex polygon in a plane, or a profile.
using Outline = std::vector<vec2>;

Outline Rectangle(vec2 size);
/// A rectangle with its corners cut off.
Outline Octagon(vec2 size, float cut);
/// A regular polygon that has a side, not a corner, at the top.
Outline Circle(float radius, int sides);
/// A pointed arch that stands on the origin, from its right foot over the tip to its left foot.
Outline Arch(vec2 size);

/// The outline laid flat at this height: its y becomes z.
std::vector<vec3> Level(const Outline& outline, float height);
/// The outline stood up at this z.
std::vector<vec3> Upright(const Outline& outline, float z);

/// One face, seen from the side that `facing` points to, in whichever order its corners come.
Shape Polygon(std::vector<vec3> corners, Colour colour, vec3 facing);
/// One face at z = 0 that looks forward.
Shape Pane(const Outline& outline, Colour colour);
/// One face at y = 0 that looks up.
Shape Patch(const Outline& outline, Colour colour);

/// The closed skin over convex rings that have the same number of corners.
Shape Loft(const std::vector<std::vector<vec3>>& rings, Colour colour);
/// The outline drawn out along z, half to either side.
Shape Prism(const Outline& outline, float depth, Colour colour);
/// A profile of (radius, height) points turned about the y axis.
Shape Lathe(const Outline& profile, int sides, Colour colour);

/// Centred on the origin.
Shape Box(vec3 size, Colour colour);
/// A box that stands on the origin and has no underside.
Shape Block(vec3 size, Colour colour);
/// A centred box with bevelled edges.
Shape SoftBox(vec3 size, float bevel, Colour colour);
Shape Ball(vec3 radii, Colour colour, int sides = 8);
/// `radii` are those at `from` and at `to`.
Shape Rod(vec3 from, vec3 to, vec2 radii, Colour colour, int sides = 6);

}
