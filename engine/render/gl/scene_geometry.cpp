#include "engine/render/gl/scene_geometry.h"

#include <algorithm>
#include <tuple>

#include "engine/core/world.h"
#include "engine/render/occluder.h"

namespace engine::gl {
namespace {

// Metres.
/// The side of a batch's cell of the ground plan: about a building, so that what is hidden or off the screen is left
/// out by the building, and the batches are drawn nearly front to back. Cutting the large meshes along the cells as
/// well cost more in draws than it saved.
constexpr float BatchSide = 20;
/// Half the width beyond which something counts as a backdrop.
constexpr float WidestLarge = 35;
constexpr float LargestSmallRadius = 3;
constexpr float ThickestFlat = 0.5f;

Bulk BulkOf(const Bounds& bounds) {
    if (glm::length(bounds.extents) <= LargestSmallRadius) return Bulk::Small;
    if (2 * bounds.extents.y <= ThickestFlat) return Bulk::Flat;
    return std::max(bounds.extents.x, bounds.extents.z) > WidestLarge ? Bulk::Backdrop : Bulk::Large;
}

Bounds Union(const Bounds& a, const Bounds& b) {
    const Vector3 low = glm::min(a.center - a.extents, b.center - b.extents);
    const Vector3 high = glm::max(a.center + a.extents, b.center + b.extents);
    return {(low + high) / 2.0f, (high - low) / 2.0f};
}

Bounds WorldBounds(const MeshRenderer& renderer) {
    return renderer.ShownMesh()->GetBounds().Transformed(renderer.GetTransform().WorldMatrix());
}

/// Renderers that agree in all of this share a batch.
auto BatchKey(const MeshRenderer& renderer) {
    const Bounds bounds = WorldBounds(renderer);
    const Vector3 cell = glm::floor(bounds.center / BatchSide);
    const Vector3 emission = renderer.ShownEmission();
    return std::tuple(BulkOf(bounds), cell.x, cell.z, renderer.CastsShadows(), emission.r, emission.g, emission.b);
}

}

void Drawable::DrawFacing(Vector3 eye) const {
    glFrontFace(Mirrors(toWorld) ? GL_CCW : GL_CW);
    // A batch lies in the world already.
    buffer->DrawFacing(toWorld == Matrix() ? eye : Vector3(glm::inverse(toWorld) * Vector4(eye, 1)));
}

void SceneGeometry::Update() {
    const auto& renderers = Use<MeshRenderers>();
    if (std::exchange(batchRevision, renderers.batchedRevision) != renderers.batchedRevision) {
        RebuildBatches(renderers.batched);
    }
    std::erase_if(meshes, [](const auto& entry) { return entry.first.IsStale(); });

    ++updates;
    std::swap(poses, lastPoses);
    poses.clear();
    lastPoseCursor = 0;
    drawables.resize(batchBuffers.size());
    for (const MeshRenderer* renderer : renderers.single) {
        const Mesh* mesh = renderer->ShownMesh();
        if (!mesh) continue;
        const Matrix toWorld = renderer->GetTransform().DrawnMatrix();
        const Bounds bounds = mesh->GetBounds().Transformed(toWorld);
        const Pose pose{renderer->Id(), mesh->Id(), mesh->Revision(), toWorld, renderer->CastsShadows()};
        drawables.push_back({&BufferOf(*mesh), toWorld, bounds, renderer->ShownColor(), renderer->ShownEmission(),
                             BulkOf(bounds), pose.castsShadows, renderer->IsTransparent(), pose.renderer,
                             StillSince(pose)});
    }

    // A static object's occluder counts where its batch was drawn, even if it has been moved since.
    occluders.clear();
    for (const auto& [id, box] : staticOccluders) {
        const auto* occluder = static_cast<const Occluder*>(id.Resolve());
        if (occluder && occluder->IsActiveAndEnabled()) occluders.push_back(box);
    }
    for (const Occluder* occluder : Occluder::AllEnabled()) {
        if (!occluder->Owner().IsStatic()) occluders.push_back(occluder->BoxToWorld());
    }
}

void SceneGeometry::RebuildBatches(const std::vector<const MeshRenderer*>& renderers) {
    std::map<decltype(BatchKey(*renderers[0])), std::vector<const MeshRenderer*>> groups;
    for (const MeshRenderer* renderer : renderers) {
        if (renderer->ShownMesh()) groups[BatchKey(*renderer)].push_back(renderer);
    }

    staticOccluders.clear();
    for (const Occluder* occluder : Occluder::AllEnabled()) {
        if (occluder->Owner().IsStatic()) staticOccluders.emplace_back(occluder->Id(), occluder->BoxToWorld());
    }

    drawables.clear();
    batchBuffers.clear();
    for (const auto& [key, members] : groups) {
        MergedMesh merged;
        Bounds bounds = WorldBounds(*members[0]);
        for (const MeshRenderer* member : members) {
            merged.Add(*member->ShownMesh(), member->GetTransform().WorldMatrix(), member->ShownColor());
            bounds = Union(bounds, WorldBounds(*member));
        }
        drawables.push_back({&batchBuffers.emplace_back(merged.Upload()), Matrix(), bounds, Vector4(1),
                             members[0]->ShownEmission(), std::get<Bulk>(key), members[0]->CastsShadows(), false});
    }
}

bool SceneGeometry::Pose::IsCloseTo(const Pose& other) const {
    constexpr float Tolerance = 1e-4f;  // Of the matrix's elements: metres, or metres for each metre of the mesh.
    if (std::tie(renderer, mesh, revision, castsShadows) !=
        std::tie(other.renderer, other.mesh, other.revision, other.castsShadows)) {
        return false;
    }
    for (int column = 0; column < 4; ++column) {
        const Vector4 difference = glm::abs(toWorld[column] - other.toWorld[column]);
        if (!glm::all(glm::lessThanEqual(difference, Vector4(Tolerance)))) return false;
    }
    return true;
}

std::uint64_t SceneGeometry::StillSince(const Pose& pose) {
    // The list keeps its order from one update to the next but for the renderers that come and go.
    auto last = lastPoses.begin() + static_cast<std::ptrdiff_t>(lastPoseCursor);
    if (last == lastPoses.end() || last->pose.renderer != pose.renderer) {
        last = std::ranges::find(lastPoses, pose.renderer, [](const Posed& posed) { return posed.pose.renderer; });
    }
    if (last == lastPoses.end()) return poses.emplace_back(pose, updates).stillSince;
    lastPoseCursor = static_cast<std::size_t>(last - lastPoses.begin()) + 1;
    // Measured from where it came to rest, so that it cannot creep away a little at a time.
    return (last->pose.IsCloseTo(pose) ? poses.emplace_back(*last) : poses.emplace_back(pose, updates)).stillSince;
}

const MeshBuffer& SceneGeometry::BufferOf(const Mesh& mesh) {
    auto found = meshes.find(mesh.Id());
    if (found == meshes.end() || found->second.revision != mesh.Revision()) {
        MergedMesh merged;
        merged.Add(mesh);
        found = meshes.insert_or_assign(mesh.Id(), UploadedMesh{merged.Upload(), mesh.Revision()}).first;
    }
    return found->second.buffer;
}

}
