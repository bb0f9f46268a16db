#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"

namespace engine {

/// Draws the mesh of the `MeshFilter` on the same object.
class MeshRenderer final : public Component {
public:
    static void Describe(TypeBuilder<MeshRenderer>& type);

    /// The asset, which other objects use as well. Without one the mesh shows the colours of its vertices.
    Ref<Material> SharedMaterial() const { return material; }
    /// Drops the own copy.
    void SetSharedMaterial(Ref<Material> value);
    /// A copy for this object alone, made on the first call and used from then on. It ends with this component.
    Material& OwnMaterial();

    // What is drawn: the own copies where there are any, and the base colour with the tint.
    const Mesh* ShownMesh() const { return filter ? filter->ShownMesh() : nullptr; }
    Vector4 ShownColor() const;
    Vector3 ShownEmission() const;
    bool IsTransparent() const;
    bool CastsShadows() const { return castShadows && !IsTransparent(); }

private:
    friend class MeshFilter;

    void OnEnable() override { Relist(); }
    void OnDisable() override { Relist(); }

    const Material* ShownMaterial() const { return ownMaterial ? ownMaterial.get() : material.Get(); }
    /// Moves this renderer to the list that it now belongs in.
    void Relist();

    Ref<Material> material;
    Color tint = White;
    bool castShadows = true;

    Ref<MeshFilter> filter;
    std::unique_ptr<Material> ownMaterial;
    std::vector<const MeshRenderer*>* list = nullptr;
};

/// The enabled mesh renderers. There is one: `Use<MeshRenderers>()`.
struct MeshRenderers {
    std::vector<const MeshRenderer*> batched;  ///< Static, opaque, and with no copy of their own that could change.
    std::vector<const MeshRenderer*> single;
    std::uint64_t batchedRevision = 0;
};

}
