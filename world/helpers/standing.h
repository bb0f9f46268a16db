#pragma once

#include <optional>

#include "engine/core/layers.h"
#include "engine/core/scene_object.h"

namespace Logic::Global {

/// In metres: how far up or down one stride of 0.5 m may go, which keeps a walk to slopes of 45 degrees.
inline constexpr float Climb = 0.5f;

/// The world height of the lowest of what can touch the ground: the solid colliders, and the wheels as far down as
/// their springs let them out. Infinite for an object with neither.
float LowestPoint(const engine::SceneObject& object);

/// In metres: how far across from its origin the furthest of what can touch the ground lies.
float Span(const engine::SceneObject& object);

/// The height of the object's origin at which, moved across to x and z as it is turned now, none of its solid parts and
/// none of its wheels, with their springs fully out, lies below the ground's surface under it. The surface is looked
/// for near `level`: within a band that starts at the climb of a stride and widens with the distance from x and z as
/// the steepest slope that a vehicle keeps to does; in each column, the surface nearest that level counts, not an arch
/// or a crown above it. When `whole`, nothing unless there is such ground under every part and it lies near one plane
/// no steeper than that slope; otherwise nothing only where there is none under any part.
std::optional<float> StandingHeight(const engine::SceneObject& object, float x, float z, float level,
                                    engine::LayerMask ground, bool whole);

/// True unless one of the object's solid colliders, moved by the shift and turned as it is now, reaches into one of
/// the obstacles. Its own body does not count.
bool HasRoom(const engine::SceneObject& object, engine::Vector3 shift, engine::LayerMask obstacles);

/// Sets the object's local scale and keeps it on its footing: its lowest part stays as high as it was, and if its grown
/// body then reaches into the ground, as on a hillside, it rises out of it onto the surface.
void Resize(engine::SceneObject& object, engine::Vector3 scale, engine::LayerMask ground);

}
