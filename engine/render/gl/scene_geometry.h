#pragma once

#include <deque>
#include <map>
#include <vector>

#include "engine/render/gl/objects.h"
#include "engine/render/mesh_renderer.h"

namespace engine::gl {

enum class Bulk {
    Small,  ///< Left out in the distance.
    Large,
    Flat,  ///< Ground, which is drawn after all that may hide it.
};

/// What one draw call draws: a mesh renderer, or a batch of static ones.
struct Drawable {
    /// With a program that takes a position, a normal and a colour.
    void Draw() const;

    const VertexBuffer* buffer;
    std::size_t indexCount;
    Matrix toWorld;
    Bounds bounds;  ///< In the world.
    Vector4 color;
    Vector3 emission;
    Bulk bulk;
    bool castsShadows;
    bool isTransparent;
};

/// Keeps the meshes of the enabled renderers on the device. Static ones are merged, by cell of the ground plan.
class SceneGeometry {
public:
    void Update();

    /// The batches come first.
    std::span<const Drawable> All() const { return drawables; }
    std::span<const Drawable> Batches() const { return All().first(batchBuffers.size()); }
    /// Changes whenever the batches do.
    std::uint64_t BatchRevision() const { return batchRevision; }

private:
    struct UploadedMesh {
        VertexBuffer buffer;
        std::uint32_t revision;
    };

    void RebuildBatches(const std::vector<const MeshRenderer*>& renderers);
    const VertexBuffer& BufferOf(const Mesh& mesh);

    std::vector<Drawable> drawables;
    std::deque<VertexBuffer> batchBuffers;
    std::uint64_t batchRevision = 0;
    std::map<ObjectId, UploadedMesh> meshes;
};

}
