#include "engine/render/gl/scene_geometry.h"

#include <limits>
#include <tuple>

#include <glm/ext/vector_int4_sized.hpp>
#include <glm/matrix.hpp>

#include "engine/core/world.h"

namespace engine::gl {
namespace {

// Metres.
constexpr float CellSide = 35;
constexpr float LargestSmallRadius = 3;
constexpr float ThickestFlat = 0.5f;

struct SurfaceVertex {
    Vector3 position;
    glm::i8vec4 normal;
    PackedColor color;
};

bool Mirrors(const Matrix& matrix) {
    return glm::determinant(glm::mat3(matrix)) < 0;
}

Bulk BulkOf(const Bounds& bounds) {
    if (glm::length(bounds.extents) <= LargestSmallRadius) return Bulk::Small;
    return 2 * bounds.extents.y <= ThickestFlat ? Bulk::Flat : Bulk::Large;
}

/// Meshes merged into one space.
struct MergedMesh {
    void Add(const Mesh& mesh, const Matrix& matrix, Vector4 color) {
        const auto base = static_cast<GLuint>(vertices.size());
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
        for (std::size_t i = 0; i < mesh.Vertices().size(); ++i) {
            const Vector3 position = matrix * Vector4(mesh.Vertices()[i], 1);
            vertices.push_back({position, glm::i8vec4(Normalized(normalMatrix * mesh.Normals()[i]) * 127.0f, 0),
                                Pack(Vector4(mesh.Colors()[i]) / 255.0f * color)});
            low = glm::min(low, position);
            high = glm::max(high, position);
        }
        for (const GLuint index : mesh.Indices()) indices.push_back(base + index);
        if (Mirrors(matrix)) std::reverse(indices.end() - std::ssize(mesh.Indices()), indices.end());
    }

    VertexBuffer Upload() const {
        VertexBuffer buffer(sizeof(SurfaceVertex), {{3, GL_FLOAT, offsetof(SurfaceVertex, position)},
                                                    {4, GL_BYTE, offsetof(SurfaceVertex, normal)},
                                                    {4, GL_UNSIGNED_BYTE, offsetof(SurfaceVertex, color)}});
        buffer.Fill<SurfaceVertex>(vertices, indices, GL_STATIC_DRAW);
        return buffer;
    }

    std::vector<SurfaceVertex> vertices;
    std::vector<GLuint> indices;
    Vector3 low{std::numeric_limits<float>::max()};
    Vector3 high{std::numeric_limits<float>::lowest()};
};

/// Renderers that agree in all of this share a batch.
auto BatchKey(const MeshRenderer& renderer, const Bounds& bounds) {
    const Vector3 cell = glm::floor(bounds.center / CellSide);
    const Vector3 emission = renderer.ShownEmission();
    const bool exceedsCell = std::max(bounds.extents.x, bounds.extents.z) > CellSide;
    return std::tuple(BulkOf(bounds), cell.x, cell.z, exceedsCell, renderer.CastsShadows(), emission.r, emission.g,
                      emission.b);
}

}

void Drawable::Draw() const {
    glFrontFace(Mirrors(toWorld) ? GL_CCW : GL_CW);
    buffer->DrawIndexed(0, indexCount);
}

void SceneGeometry::Update() {
    const auto& renderers = Use<MeshRenderers>();
    if (std::exchange(batchRevision, renderers.batchedRevision) != renderers.batchedRevision) {
        RebuildBatches(renderers.batched);
    }
    std::erase_if(meshes, [](const auto& entry) { return entry.first.IsStale(); });

    drawables.resize(batchBuffers.size());
    for (const MeshRenderer* renderer : renderers.single) {
        const Mesh* mesh = renderer->ShownMesh();
        if (!mesh) continue;
        const Matrix toWorld = renderer->GetTransform().DrawnMatrix();
        const Bounds bounds = mesh->GetBounds().Transformed(toWorld);
        drawables.push_back({&BufferOf(*mesh), mesh->Indices().size(), toWorld, bounds, renderer->ShownColor(),
                             renderer->ShownEmission(), BulkOf(bounds), renderer->CastsShadows(),
                             renderer->IsTransparent()});
    }
}

void SceneGeometry::RebuildBatches(const std::vector<const MeshRenderer*>& renderers) {
    std::map<decltype(BatchKey(*renderers[0], {})), std::vector<const MeshRenderer*>> groups;
    for (const MeshRenderer* renderer : renderers) {
        const Mesh* mesh = renderer->ShownMesh();
        if (!mesh || mesh->Indices().empty()) continue;
        const Bounds bounds = mesh->GetBounds().Transformed(renderer->GetTransform().WorldMatrix());
        groups[BatchKey(*renderer, bounds)].push_back(renderer);
    }

    drawables.clear();
    batchBuffers.clear();
    for (const auto& [key, members] : groups) {
        MergedMesh merged;
        for (const MeshRenderer* member : members) {
            merged.Add(*member->ShownMesh(), member->GetTransform().WorldMatrix(), member->ShownColor());
        }
        const Bounds bounds{(merged.low + merged.high) / 2.0f, (merged.high - merged.low) / 2.0f};
        drawables.push_back({&batchBuffers.emplace_back(merged.Upload()), merged.indices.size(), Matrix(), bounds,
                             Vector4(1), members[0]->ShownEmission(), std::get<Bulk>(key), members[0]->CastsShadows(),
                             false});
    }
}

const VertexBuffer& SceneGeometry::BufferOf(const Mesh& mesh) {
    auto found = meshes.find(mesh.Id());
    if (found == meshes.end() || found->second.revision != mesh.Revision()) {
        MergedMesh merged;
        merged.Add(mesh, Matrix(), Vector4(1));
        found = meshes.insert_or_assign(mesh.Id(), UploadedMesh{merged.Upload(), mesh.Revision()}).first;
    }
    return found->second.buffer;
}

}
