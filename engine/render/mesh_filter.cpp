/*
 * Switches an object between the shared mesh and a copy of its own, and after each switch has the
 * renderer beside it choose its list again, because an own copy rules out batching.
 */
#include "engine/render/mesh_filter.h"

#include "engine/core/scene_object.h"
#include "engine/core/type_builder.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

void MeshFilter::Describe(TypeBuilder<MeshFilter>& type) {
    type.Field("mesh", &MeshFilter::mesh, &MeshFilter::SetSharedMesh);
}

void MeshFilter::SetSharedMesh(Ref<Mesh> value) {
    mesh = value;
    ownMesh.reset();
    TellRenderer();
}

Mesh& MeshFilter::OwnMesh() {
    if (!ownMesh) {
        ownMesh = mesh->Copy();
        TellRenderer();
    }
    return *ownMesh;
}

void MeshFilter::TellRenderer() const {
    if (const auto renderer = Owner().GetComponent<MeshRenderer>()) renderer->Relist();
}

}
