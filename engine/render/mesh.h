#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/asset.h"
#include "engine/render/packed_color.h"

namespace engine {

struct MeshData {
    std::vector<Vector3> vertices;
    std::vector<std::uint32_t> indices;  ///< Three a triangle, clockwise as seen from the front.
    std::vector<Vector3> normals;        ///< Computed if left out.
    std::vector<PackedColor> colors;     ///< White if left out.
};

/// Triangles with a normal and a colour at each vertex.
class Mesh final : public Asset {
public:
    Mesh() = default;
    /// Throws `ArgumentError` if the lists do not fit together.
    explicit Mesh(MeshData meshData);

    std::unique_ptr<Mesh> Copy() const;

    const std::vector<Vector3>& Vertices() const { return data.vertices; }
    /// Moves the vertices; their count must stay. The normals and the bounds wait for their own calls.
    void SetVertices(std::span<const Vector3> vertices);
    const std::vector<std::uint32_t>& Indices() const { return data.indices; }
    const std::vector<Vector3>& Normals() const { return data.normals; }
    const std::vector<PackedColor>& Colors() const { return data.colors; }
    const Bounds& GetBounds() const { return bounds; }

    /// Averages the triangles that share each vertex, by area.
    void RecomputeNormals();
    void RecomputeBounds();

    /// Changes whenever the vertices or the normals do.
    std::uint32_t Revision() const { return revision; }

private:
    MeshData data;
    Bounds bounds;
    std::uint32_t revision = 0;
};

}
