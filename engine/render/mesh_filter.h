#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/render/mesh.h"

namespace engine {

/// Holds the mesh that the `MeshRenderer` on the same object draws.
class MeshFilter final : public Component {
public:
    static void Describe(TypeBuilder<MeshFilter>& type);

    /// The asset, which other objects show as well.
    Ref<Mesh> SharedMesh() const { return mesh; }
    /// Drops the own copy.
    void SetSharedMesh(Ref<Mesh> value);

    /// A copy for this object alone, made on the first call and shown from then on. It ends with this component.
    Mesh& OwnMesh();

    /// The own copy if there is one, or else the asset; null without either.
    const Mesh* ShownMesh() const { return ownMesh ? ownMesh.get() : mesh.Get(); }

private:
    void TellRenderer() const;

    Ref<Mesh> mesh;
    std::unique_ptr<Mesh> ownMesh;
};

}
