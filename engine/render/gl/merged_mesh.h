#pragma once

#include <vector>

#include <glm/ext/vector_int4_sized.hpp>

#include "engine/render/gl/objects.h"
#include "engine/render/mesh.h"

namespace engine::gl {

/// Triangles of a mesh that lie across one axis, or nearly, and face the same way along it; or that face any way.
struct Facing {
    /// Whether one of them may turn its front to an eye there, in the mesh's space.
    bool MayFace(Vector3 eye) const;

    int axis;    ///< 0 to 2, or -1 for any way.
    float sign;  ///< Along the axis.
    /// Where along the axis the rearmost of them lies, as seen from the way they face.
    float limit;
    float tilt;  ///< The most that one leans off the axis: across over along.
    Vector3 low, high;
    Range indices;
};

/// A mesh on the device, with a position, a normal and a colour for each vertex.
struct MeshBuffer {
    /// Those triangles that may turn their front to the eye, in the mesh's space.
    void DrawFacing(Vector3 eye) const;

    VertexBuffer vertices;
    std::vector<Facing> facings;  ///< In the order of the indices.
};

/// Meshes that are put together, in one space, on their way to the device. Their triangles are sorted by the way they
/// face, so that those that are turned away from the eye can be left out a group at a time.
class MergedMesh {
public:
    void Add(const Mesh& mesh, const Matrix& matrix = Matrix(), Vector4 color = Vector4(1));
    MeshBuffer Upload() const;

private:
    struct Vertex {
        Vector3 position;
        glm::i8vec4 normal;
        PackedColor color;
    };

    std::vector<Vertex> vertices;
    std::vector<GLuint> indices;
};

/// Lays the triangles out a way at a time, and tells where each way's lie.
std::vector<Facing> SortByFacing(std::span<const Vector3> positions, std::vector<GLuint>& indices);

/// Whether the matrix turns a triangle's front into its back.
bool Mirrors(const Matrix& matrix);

}
