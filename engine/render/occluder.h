#pragma once

#include "engine/core/listed_component.h"

namespace engine {

/// A box, in its object's space, that the object's meshes fill from wall to wall, such as the walls of a building.
/// What the camera sees only through the box is left out of the picture.
class Occluder final : public ListedComponent<Occluder> {
public:
    static void Describe(TypeBuilder<Occluder>& type);

    /// Takes the cube from -1 to 1 onto the box in the world, as drawn in this frame.
    Matrix BoxToWorld() const;

    Vector3 Center() const { return center; }
    /// Throws `ArgumentError` unless it is finite.
    void SetCenter(Vector3 value);
    Vector3 Size() const { return size; }
    /// Throws `ArgumentError` unless it is finite and not negative.
    void SetSize(Vector3 value);

private:
    Vector3 center{0};
    Vector3 size{1};
};

}
