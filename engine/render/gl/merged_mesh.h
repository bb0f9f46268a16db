#pragma once

#include <vector>

#include <glm/ext/vector_int4_sized.hpp>

#include "engine/render/gl/objects.h"
#include "engine/render/mesh.h"

namespace engine::gl {

/// A mesh on the device, with a position, a normal and a colour for each vertex.
struct MeshBuffer {
    VertexBuffer vertices;
    std::size_t indexCount;
};

/// Meshes that are put together, in one space, on their way to the device.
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

/// Whether the matrix turns a triangle's front into its back.
bool Mirrors(const Matrix& matrix);

}
