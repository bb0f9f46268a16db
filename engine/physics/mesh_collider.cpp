/*
 * Offers a mesh to physics as triangles or as a hull, without copying its geometry here.
 */
#include "engine/physics/mesh_collider.h"

#include "engine/core/transform.h"
#include "engine/core/type_builder.h"
#include "engine/render/mesh.h"

namespace engine {

using physics::Geometry;

void MeshCollider::Describe(TypeBuilder<MeshCollider>& type) {
    type.Base<Collider>()
        .Field("mesh", &MeshCollider::mesh, &MeshCollider::SetMesh)
        .Field("convex", &MeshCollider::convex);
}

void MeshCollider::SetMesh(Ref<Mesh> value) {
    Change(mesh, value);
}

// The base version would not do, since a mesh's Geometry holds the scale in its extents rather
// than half a size.
Bounds MeshCollider::WorldBounds() const {
    return (mesh ? mesh->GetBounds() : Bounds{}).Transformed(GetTransform().WorldMatrix());
}

std::optional<Geometry> MeshCollider::Measure(Vector3 scale) const {
    if (!guard.Check("mesh", mesh && !mesh->Indices().empty(), "set, and have triangles")) return {};
    // The geometry's mesh pointer is a bare one and owns nothing.
    return Geometry{convex ? Geometry::Kind::Hull : Geometry::Kind::Triangles, {}, scale, mesh.Get()};
}

}
