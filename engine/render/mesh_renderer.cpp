/*
 * Works out what an object shows from its material and tint, and keeps its renderer in at most one
 * of the two shared lists. Relist makes that choice afresh on enabling, on disabling, and when the
 * shared or own material or mesh is switched.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/type_builder.h"
#include "engine/core/world.h"

namespace engine {

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
    type.Field("material", &MeshRenderer::material, &MeshRenderer::SetSharedMaterial)
        .Field("tint", &MeshRenderer::tint)
        .Field("castShadows", &MeshRenderer::castShadows);
}

void MeshRenderer::SetSharedMaterial(Ref<Material> value) {
    material = value;
    ownMaterial.reset();
    Relist();
}

Material& MeshRenderer::OwnMaterial() {
    if (!ownMaterial) {
        ownMaterial = material ? material->Copy() : std::make_unique<Material>();
        Relist();
    }
    return *ownMaterial;
}

Vector4 MeshRenderer::ShownColor() const {
    const Material* shown = ShownMaterial();
    return ToVector(shown ? shown->baseColor : White) * ToVector(tint);
}

Vector3 MeshRenderer::ShownEmission() const {
    const Material* shown = ShownMaterial();
    return ToVector(shown ? shown->emissiveColor : Black);
}

bool MeshRenderer::IsTransparent() const {
    const Material* shown = ShownMaterial();
    return tint.a < 1 || (shown && shown->isTransparent);
}

void MeshRenderer::Relist() {
    auto& lists = Use<MeshRenderers>();
    if (list) std::erase(*list, this);
    // The pointer is cleared before the early return, so a disabled renderer is in no list. One
    // that stays batched leaves and rejoins, which raises the revision by two.
    if (std::exchange(list, nullptr) == &lists.batched) ++lists.batchedRevision;
    if (!IsActiveAndEnabled()) return;

    filter = Owner().GetComponent<MeshFilter>();
    // With neither mesh both sides are null and equal, so a static, opaque object whose filter is
    // empty can still be batched, with a null ShownMesh.
    const bool showsAssets = filter && filter->ShownMesh() == filter->SharedMesh().Get() && !ownMaterial;
    const bool isBatched = showsAssets && Owner().IsStatic() && !IsTransparent();
    list = isBatched ? &lists.batched : &lists.single;
    list->push_back(this);
    if (isBatched) ++lists.batchedRevision;
}

}
