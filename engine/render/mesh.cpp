/*
 * Checks the lists of a mesh as it is built, and derives the bounds and whatever normals or
 * colours were left out. Later the positions can move but not change in number, so the checked
 * indices stay in range.
 */
#include "engine/render/mesh.h"

#include <algorithm>

#include "engine/core/errors.h"

namespace engine {

Mesh::Mesh(MeshData meshData) : data(std::move(meshData)) {
    const std::size_t count = data.vertices.size();
    if (data.indices.size() % 3 != 0 || std::ranges::any_of(data.indices, [&](auto index) { return index >= count; })) {
        throw ArgumentError("The indices of a mesh must name whole triangles of its vertices.");
    }
    // Runs after the indices are checked, because it follows them into the vertices without a
    // test.
    if (data.normals.empty()) RecomputeNormals();
    if (data.colors.empty()) data.colors.assign(count, Pack(White));
    if (data.normals.size() != count || data.colors.size() != count) {
        throw ArgumentError("A mesh needs one normal and one colour for each vertex.");
    }
    RecomputeBounds();
}

std::unique_ptr<Mesh> Mesh::Copy() const {
    auto copy = std::make_unique<Mesh>(data);
    copy->SetName(Name());
    return copy;
}

void Mesh::SetVertices(std::span<const Vector3> vertices) {
    if (vertices.size() != data.vertices.size()) throw ArgumentError("The count of a mesh's vertices cannot change.");
    std::ranges::copy(vertices, data.vertices.begin());
    ++revision;
}

void Mesh::RecomputeNormals() {
    data.normals.assign(data.vertices.size(), Vector3());
    for (std::size_t i = 0; i < data.indices.size(); i += 3) {
        const std::span corners(&data.indices[i], 3);
        const Vector3 first = data.vertices[corners[0]];
        // The cross product is as long as twice the triangle's area, so larger triangles weigh
        // more: legs of 2 and 3 at a right angle add a length of 6.
        const Vector3 normal = glm::cross(data.vertices[corners[1]] - first, data.vertices[corners[2]] - first);
        for (const std::uint32_t corner : corners) data.normals[corner] += normal;
    }
    // A vertex in no triangle, or only in flat ones, sums to zero, which has no direction to
    // normalize.
    for (Vector3& normal : data.normals) normal = SquaredLength(normal) > 0 ? glm::normalize(normal) : WorldUp;
    ++revision;
}

void Mesh::RecomputeBounds() {
    if (data.vertices.empty()) return;
    Vector3 low = data.vertices.front();
    Vector3 high = low;
    for (const Vector3& vertex : data.vertices) {
        low = glm::min(low, vertex);
        high = glm::max(high, vertex);
    }
    bounds = {(low + high) / 2.0f, (high - low) / 2.0f};
}

}
