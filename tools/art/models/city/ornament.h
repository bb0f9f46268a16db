#pragma once

#include "tools/art/models/shapes/shape.h"

namespace art {

/// Between a wall and what is drawn on it: enough for the depth buffer at the far plane.
inline constexpr float Relief = 0.05f;

/// Puts a facade, drawn about x = 0 and facing forward, on a wall of a plan that is centred on the origin.
/// Wall 0 is the front, and the others follow clockwise.
Shape OnWall(const Shape& facade, vec2 plan, int wall);
float WallLength(vec2 plan, int wall);

/// A pointed niche with a border, standing on the origin just before a wall at z = 0.
Shape Niche(vec2 size, float border, Colour frame, Colour inside);
/// A tiled band about the origin, with a row of diamonds, just before a wall at z = 0.
Shape Frieze(vec2 size);
/// A low wall round a flat roof whose deck is at y = 0.
Shape Parapet(vec2 plan, Colour wall, Colour deck);
/// A pointed, slightly bulging dome with a finial, about 1.5 radii high.
Shape Dome(float radius, int sides, Colour colour);
/// A wind catcher.
Shape WindTower(float width, float height);
/// Striped cloth that slopes down and forward from the origin.
Shape Awning(vec2 size, int stripes, Colour colour);

}
