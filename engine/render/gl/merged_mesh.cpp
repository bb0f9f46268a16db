/*
 * Merges meshes into one vertex and index list and skips, at draw time, groups of triangles that
 * can only show their backs. Add bakes each mesh's matrix and colour into the vertices; Upload has
 * SortByFacing reorder a copy of the indices into at most one group for each entry of Ways, and
 * sends it to the device. DrawFacing then asks each group's MayFace and draws the index ranges
 * that remain.
 */
#include "engine/render/gl/merged_mesh.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/matrix.hpp>

namespace engine::gl {
namespace {

/// Leans farther than this count as facing any way.
constexpr float MostTilt = 0.01f;

struct Way {
    int axis;
    float sign;
};

/// In the order of the indices. From most places the ways that face the eye lie side by side, and take one range.
constexpr std::array<Way, 7> Ways{{{0, 1}, {2, 1}, {-1, 0}, {1, 1}, {1, -1}, {0, -1}, {2, -1}}};
constexpr std::size_t AnyWay = 2;

}

bool Facing::MayFace(Vector3 eye) const {
    if (axis < 0) return true;
    // The most that the triangles' lean can bring their planes towards the eye, from as far aside as they lie.
    float aside = 0;
    for (const int other : {(axis + 1) % 3, (axis + 2) % 3}) {
        const float reach = std::max(std::abs(eye[other] - low[other]), std::abs(eye[other] - high[other]));
        aside += reach * reach;
    }
    // With sign 1, limit 2 and the eye at 1.5, the first term is -0.5, and triangles without tilt
    // are left out. A tilt of 0.01 at a distance of 100 aside adds 1, so the group is drawn.
    return (eye[axis] - limit) * sign + tilt * std::sqrt(aside) > 0;
}

void MeshBuffer::DrawFacing(Vector3 eye) const {
    std::array<Range, Ways.size()> ranges{};
    std::size_t count = 0;
    for (const Facing& facing : facings) {
        if (!facing.MayFace(eye)) continue;
        // A range that starts where the last one ended extends it: first 0, count 30 and first 30,
        // count 12 become one draw of 42 indices.
        if (count > 0 && ranges.at(count - 1).first + ranges.at(count - 1).count == facing.indices.first) {
            ranges.at(count - 1).count += facing.indices.count;
        } else {
            ranges.at(count++) = facing.indices;
        }
    }
    vertices.DrawIndexed(std::span(ranges).first(count));
}

bool Mirrors(const Matrix& matrix) {
    // Scaling by -1 on one axis gives a negative determinant; on two axes it amounts to a half
    // turn, and the determinant is positive.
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
    // Reversing the run just added turns 0 1 2 3 4 5 into 5 4 3 2 1 0, which undoes the flip that
    // the matrix gave each triangle's winding.
    if (Mirrors(matrix)) std::reverse(indices.end() - std::ssize(mesh.Indices()), indices.end());
}

std::vector<Facing> SortByFacing(std::span<const Vector3> positions, std::vector<GLuint>& indices) {
    std::array<std::vector<GLuint>, Ways.size()> sorted;
    std::array<Facing, Ways.size()> facings{};
    for (std::size_t way = 0; way < Ways.size(); ++way) {
        const auto [axis, sign] = Ways.at(way);
        // Each limit starts at the infinity that the first corner will replace; the case for axis
        // -1 avoids infinity times 0, which is NaN.
        facings.at(way) = {axis, sign, axis < 0 ? 0 : INFINITY * sign, 0, Vector3(INFINITY), Vector3(-INFINITY), {}};
    }
    for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
        const std::array corners{positions[indices[first]], positions[indices[first + 1]],
                                 positions[indices[first + 2]]};
        // Its front is where its corners turn clockwise, seen from there.
        const Vector3 normal = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
        std::size_t way = AnyWay;
        float tilt = 0;
        // The way that it faces most nearly, if it lies within 45 degrees of one.
        for (std::size_t candidate = 0; candidate < Ways.size(); ++candidate) {
            const auto [axis, sign] = Ways.at(candidate);
            // 0.7 is just under the cosine of 45 degrees. A triangle without area passes here, as
            // 0 >= 0, but its tilt is then 0 / 0, and NaN fails the comparison with MostTilt, so
            // it stays in AnyWay.
            if (axis < 0 || !(normal[axis] * sign >= glm::length(normal) * 0.7f)) continue;
            Vector3 across = normal;
            across[axis] = 0;
            tilt = glm::length(across) / std::abs(normal[axis]);
            if (tilt <= MostTilt) way = candidate;
            break;
        }
        Facing& facing = facings.at(way);
        for (const Vector3& corner : corners) {
            if (facing.axis >= 0) {
                facing.limit = facing.sign > 0 ? std::min(facing.limit, corner[facing.axis])
                                               : std::max(facing.limit, corner[facing.axis]);
            }
            facing.low = glm::min(facing.low, corner);
            facing.high = glm::max(facing.high, corner);
        }
        if (way != AnyWay) facing.tilt = std::max(facing.tilt, tilt);
        sorted.at(way).insert(sorted.at(way).end(), &indices[first], &indices[first] + 3);
    }

    std::vector<Facing> found;
    indices.clear();
    for (std::size_t way = 0; way < Ways.size(); ++way) {
        if (sorted.at(way).empty()) continue;
        facings.at(way).indices = {indices.size(), sorted.at(way).size()};
        found.push_back(facings.at(way));
        indices.insert(indices.end(), sorted.at(way).begin(), sorted.at(way).end());
    }
    return found;
}

MeshBuffer MergedMesh::Upload() const {
    std::vector<Vector3> positions;
    positions.reserve(vertices.size());
    for (const Vertex& vertex : vertices) positions.push_back(vertex.position);
    // The facings hold ranges into the sorted list, so that same list must be uploaded with them.
    std::vector<GLuint> laidOut = indices;
    std::vector<Facing> facings = SortByFacing(positions, laidOut);

    VertexBuffer buffer(sizeof(Vertex), {{3, GL_FLOAT, offsetof(Vertex, position)},
                                         {4, GL_BYTE, offsetof(Vertex, normal)},
                                         {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)}});
    buffer.Fill<Vertex>(vertices, laidOut, GL_STATIC_DRAW);
    return {std::move(buffer), std::move(facings)};
}
}
