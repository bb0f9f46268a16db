#include "engine/render/gl/merged_mesh.h"

#include <algorithm>
#include <array>
#include <tuple>

#include <glm/matrix.hpp>

namespace engine::gl {
namespace {

/// The first stands for every other direction.
const std::array<Vector3, 7> Facings{Vector3(),   WorldRight,    WorldForward, WorldUp,
                                     -WorldRight, -WorldForward, -WorldUp};

std::size_t FacingOf(Vector3 normal) {
    constexpr float LeastCosine = 0.999999f;
    for (std::size_t i = 1; i < Facings.size(); ++i) {
        if (glm::dot(normal, Facings.at(i)) >= LeastCosine) return i;
    }
    return 0;
}

}

bool Mirrors(const Matrix& matrix) {
    return glm::determinant(glm::mat3(matrix)) < 0;
}

void MeshBuffer::Draw(Vector4 viewer) const {
    std::size_t first = 0;
    std::size_t count = 0;
    for (const FaceGroup& group : groups) {
        if (glm::dot(group.plane, viewer) >= 0) {
            count += group.indexCount;
        } else {
            vertices.DrawIndexed(first, count);
            first += std::exchange(count, 0) + group.indexCount;
        }
    }
    vertices.DrawIndexed(first, count);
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
    groups = {{.indexCount = indices.size()}};
}

void MergedMesh::GroupByFacing() {
    struct Triangle {
        std::size_t facing;
        float depth;  ///< Of its plane, against the way that it looks.
        std::array<GLuint, 3> corners;
    };

    std::vector<Triangle> triangles;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const auto corner = [&](std::size_t number) { return vertices[indices[i + number]].position; };
        const std::size_t facing = FacingOf(Normalized(glm::cross(corner(1) - corner(0), corner(2) - corner(0))));
        const float depth = facing == 0 ? 0 : -glm::dot(Facings.at(facing), corner(0));
        triangles.push_back({facing, depth, {indices[i], indices[i + 1], indices[i + 2]}});
    }
    std::ranges::stable_sort(triangles, {},
                             [](const Triangle& entry) { return std::tuple(entry.facing, entry.depth); });

    indices.clear();
    groups.assign(Facings.size(), {});
    for (const auto& [facing, depth, corners] : triangles) {
        indices.insert(indices.end(), corners.begin(), corners.end());
        groups[facing] = {{Facings.at(facing), depth}, groups[facing].indexCount + corners.size()};
    }
}

MeshBuffer MergedMesh::Upload() const {
    VertexBuffer buffer(sizeof(Vertex), {{3, GL_FLOAT, offsetof(Vertex, position)},
                                         {4, GL_BYTE, offsetof(Vertex, normal)},
                                         {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)}});
    buffer.Fill<Vertex>(vertices, indices, GL_STATIC_DRAW);
    return {std::move(buffer), groups};
}

}
