#pragma once

#include <deque>
#include <map>
#include <vector>

#include "engine/render/gl/merged_mesh.h"
#include "engine/render/mesh_renderer.h"

namespace engine::gl {

enum class Bulk {
    Small,  ///< Left out in the distance.
    Large,
    Flat,      ///< Ground, which casts no shadow.
    Backdrop,  ///< Hills and the like, which lie around the viewer but behind all else.
};

/// What one draw call draws: a mesh renderer, or a batch of static ones.
struct Drawable {
    /// Leaves out groups of triangles that are turned away from the eye, in the world.
    void DrawFacing(Vector3 eye) const;
    float Opacity() const { return isTransparent ? color.a : 1; }

    const MeshBuffer* buffer;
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
    /// The boxes of the enabled occluders, each from the cube from -1 to 1.
    std::span<const Matrix> Occluders() const { return occluders; }
    /// Changes whenever the batches do.
    std::uint64_t BatchRevision() const { return batchRevision; }

private:
    struct UploadedMesh {
        MeshBuffer buffer;
        std::uint32_t revision;
    };

    void RebuildBatches(const std::vector<const MeshRenderer*>& renderers);
    const MeshBuffer& BufferOf(const Mesh& mesh);

    std::vector<Drawable> drawables;
    std::vector<Matrix> occluders;
    /// As they were when the batches were made.
    std::vector<std::pair<ObjectId, Matrix>> staticOccluders;
    std::deque<MeshBuffer> batchBuffers;
    std::uint64_t batchRevision = 0;
    std::map<ObjectId, UploadedMesh> meshes;
};

}
