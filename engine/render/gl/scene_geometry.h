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
    ObjectId source;  ///< The renderer of a single; none for a batch.
    /// The update since which a single has been drawn with the same mesh at the same place, give or take a fraction of
    /// a millimetre; 0 for a batch.
    std::uint64_t stillSince = 0;
};

/// Keeps the meshes of the enabled renderers on the device. Static ones are merged, by cell of the ground plan.
class SceneGeometry {
public:
    void Update();

    /// The batches come first.
    std::span<const Drawable> All() const { return drawables; }
    std::span<const Drawable> Batches() const { return All().first(batchBuffers.size()); }
    std::span<const Drawable> Singles() const { return All().subspan(batchBuffers.size()); }
    /// The boxes of the enabled occluders, each from the cube from -1 to 1.
    std::span<const Matrix> Occluders() const { return occluders; }
    /// Changes whenever the batches do.
    std::uint64_t BatchRevision() const { return batchRevision; }
    /// The number of the last update, counting from 1.
    std::uint64_t Updates() const { return updates; }

private:
    struct UploadedMesh {
        MeshBuffer buffer;
        std::uint32_t revision;
    };

    /// What a single was drawn from, to tell whether it has stood still.
    struct Pose {
        /// Also where a body at rest trembles by the rounding of its simulation.
        bool IsCloseTo(const Pose& other) const;

        ObjectId renderer;
        ObjectId mesh;
        std::uint32_t revision;
        Matrix toWorld;
        bool castsShadows;
    };
    /// A pose as it was when the single came to rest.
    struct Posed {
        Pose pose;
        std::uint64_t stillSince;
    };

    void RebuildBatches(const std::vector<const MeshRenderer*>& renderers);
    const MeshBuffer& BufferOf(const Mesh& mesh);
    /// The update since which it has stood still, this one if it has just come or moved away.
    std::uint64_t StillSince(const Pose& pose);

    std::vector<Drawable> drawables;
    std::vector<Matrix> occluders;
    /// As they were when the batches were made.
    std::vector<std::pair<ObjectId, Matrix>> staticOccluders;
    std::deque<MeshBuffer> batchBuffers;
    std::uint64_t batchRevision = 0;
    std::map<ObjectId, UploadedMesh> meshes;
    std::uint64_t updates = 0;
    /// The singles of this update and of the last, in the order of their renderers' list.
    std::vector<Posed> poses, lastPoses;
    std::size_t lastPoseCursor = 0;
};

}
