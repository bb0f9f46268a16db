#pragma once

#include "engine/physics/collider.h"

namespace engine {

/// Collides with a mesh's triangles as they are when it comes to life, or with the convex hull around them. On a moving
/// body, and as a trigger, it is always the hull.
class MeshCollider final : public Collider {
public:
    static void Describe(TypeBuilder<MeshCollider>& type);

    void SetMesh(Ref<Mesh> value);
    Bounds WorldBounds() const override;

private:
    std::optional<physics::Geometry> Measure(Vector3 scale) const override;

    Ref<Mesh> mesh;
    bool convex = false;
};

}
