#include "engine/render/gl/merged_mesh.h"

#include <algorithm>

#include <glm/matrix.hpp>

namespace engine::gl {

bool Mirrors(const Matrix& matrix) {
    return glm::determinant(glm::mat3(matrix)) < 0;
}

void MergedMesh::Add(const Mesh& mesh, const Matrix& matrix, Vector4 color) {
    const auto base = static_cast<GLuint>(vertices.size());
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (std::size_t i = 0; i < mesh.Vertices().size(); ++i) {
        vertices.push_back({matrix * Vector4(mesh.Vertices()[i], 1),
                            glm::i8vec4(Normalized(normalMatrix * mesh.Normals()[i]) * 127.0f, 0),
                            Pack(Vector4(mesh.Colors()[i]) / 255.0f * color)});
    }
    for (const GLuint index : mesh.Indices()) indices.push_back(base + index);
    if (Mirrors(matrix)) std::reverse(indices.end() - std::ssize(mesh.Indices()), indices.end());
}

MeshBuffer MergedMesh::Upload() const {
    VertexBuffer buffer(sizeof(Vertex), {{3, GL_FLOAT, offsetof(Vertex, position)},
                                         {4, GL_BYTE, offsetof(Vertex, normal)},
                                         {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)}});
    buffer.Fill<Vertex>(vertices, indices, GL_STATIC_DRAW);
    return {std::move(buffer), indices.size()};
}

}
