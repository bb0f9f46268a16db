#pragma once

#include <vector>

#include <glm/ext/vector_int4_sized.hpp>

#include "engine/render/gl/objects.h"
#include "engine/render/mesh.h"

namespace engine::gl {

/// A run of triangles that all look the same way.
struct FaceGroup {
    Vector4 plane;  ///< From its negative side only their backs can be seen. Zero for triangles of any direction.
    std::size_t indexCount = 0;
};

/// A mesh on the device, with a position, a normal and a colour for each vertex.
struct MeshBuffer {
    /// Leaves out the groups that turn their backs on the viewer: a point, with w 1, or a direction, with w 0.
    void Draw(Vector4 viewer) const;

    VertexBuffer vertices;
    std::vector<FaceGroup> groups;
};

/// Meshes that are put together, in one space, on their way to the device.
class MergedMesh {
public:
    void Add(const Mesh& mesh, const Matrix& matrix = Matrix(), Vector4 color = Vector4(1));

    /// Groups the triangles that look along an axis, as most of a city's do. Those that look away can then be skipped
    /// before their vertices are shaded; and as the outermost come first, a window is drawn before its wall.
    void GroupByFacing();

    MeshBuffer Upload() const;

private:
    struct Vertex {
        Vector3 position;
        glm::i8vec4 normal;
        PackedColor color;
    };

    std::vector<Vertex> vertices;
    std::vector<GLuint> indices;
    std::vector<FaceGroup> groups;
};

/// Whether the matrix turns a triangle's front into its back.
bool Mirrors(const Matrix& matrix);

}
