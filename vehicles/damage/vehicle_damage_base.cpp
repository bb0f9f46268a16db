/*
 * Keeps an original and a modified copy of each mesh's vertices and turns collisions into dents.
 * `Initialize` lets the subclass collect its meshes, fills the buffers and registers for low
 * memory. A hard enough contact goes to the subclass's `Deform`, which calls back into
 * `DeformMesh` to change the modified copy and show it. A repair copies the originals back. The
 * three buffers share one index, set by the order of `Holders`.
 */
#include "vehicles/damage/vehicle_damage_base.h"

#include "engine/core/type_builder.h"
#include "engine/core/world.h"
#include "engine/jobs/jobs.h"
#include "vehicles/damage/damage_jobs.h"
#include "world/memory/memory_guard.h"

namespace Logic::Vehicle::Damage {

void VehicleDamageBase::Describe(engine::TypeBuilder<VehicleDamageBase>& type) {
    using Self = VehicleDamageBase;
    type.Field("getCollisionContactPosition", &Self::getCollisionContactPosition)
        .Field("getCollision", &Self::getCollision)
        .Field("releaseBuffersOnLowMemory", &Self::releaseBuffersOnLowMemory)
        .State("lowMemoryRegistered", &Self::lowMemoryRegistered)
        .State("deformingMeshes", &Self::deformingMeshes)
        .State("originalVertices", &Self::originalVertices)
        .State("modifiedVertices", &Self::modifiedVertices)
        .Method("ResetMeshes", &Self::ResetMeshes);
}

void VehicleDamageBase::Initialize() {
    // This has to precede `PrepareMeshes`, which reads the assigned meshes back through `Holders`.
    if (Tuning().autoAssignMeshes) AssignMeshes(Owner().GetComponentsInChildren<engine::MeshFilter>());
    PrepareMeshes();
    Global::MemoryGuard::RegisterLowMemoryListener({this, &VehicleDamageBase::OnLowMemory});
    lowMemoryRegistered = true;
}

void VehicleDamageBase::PrepareMeshes() {
    for (const auto& holder : Holders()) {
        // A holder that is empty or shows no mesh still gets a null mesh and an empty vertex list,
        // so later indices do not shift.
        engine::Mesh* mesh = holder && holder->ShownMesh() ? &holder->OwnMesh() : nullptr;
        deformingMeshes.emplace_back(mesh);
        originalVertices.push_back(mesh ? mesh->Vertices() : std::vector<engine::Vector3>());
    }
    modifiedVertices = originalVertices;
}

void VehicleDamageBase::OnDestroy() {
    // The flag is set only by `Initialize`, so an object destroyed before its first frame does not
    // unregister a listener it never added.
    if (std::exchange(lowMemoryRegistered, false)) {
        Global::MemoryGuard::UnregisterLowMemoryListener({this, &VehicleDamageBase::OnLowMemory});
    }
    ClearVertexBuffers();
}

void VehicleDamageBase::ClearVertexBuffers() {
    deformingMeshes.clear();
    originalVertices.clear();
    modifiedVertices.clear();
}

void VehicleDamageBase::OnLowMemory() {
    if (!releaseBuffersOnLowMemory) return;
    // The repair needs the original vertices, so it must run before the buffers are cleared.
    ResetMeshes();
    ClearVertexBuffers();
    engine::Destroy(*this);
}

void VehicleDamageBase::ResetMeshes() {
    modifiedVertices = originalVertices;
    for (std::size_t i = 0; i < deformingMeshes.size(); ++i) {
        if (HasMesh(i)) ShowVertices(i);
    }
}

int VehicleDamageBase::GetContactPointIndex(const engine::Collision& collision) const {
    const bool takesLast = Tuning().contactIndex == Data::Vehicle::ContactIndex::Last;
    // Without contacts `Last` would give -1, so callers must check for an empty list before they
    // use the index.
    return takesLast ? static_cast<int>(collision.contacts.size()) - 1 : 0;
}

void VehicleDamageBase::OnContactEnter(const engine::Collision& collision) {
    const float speed = glm::length(collision.relativeVelocity);
    if (speed <= Tuning().minCollisionRelativeVelocity || collision.contacts.empty()) return;

    const engine::Vector3 point = collision.contacts[GetContactPointIndex(collision)].point;
    // The meshes are dented before the events go out, so listeners find the damage already done.
    // `OnDamaged` comes last.
    Deform({point, engine::Normalized(collision.relativeVelocity), speed});
    getCollisionContactPosition(point);
    getCollision(collision);
    OnDamaged();
}

void VehicleDamageBase::DeformMesh(std::size_t index, const engine::MeshFilter& holder, const Impact& impact) {
    const auto& tuning = Tuning();
    // The vertices are drawn toward a point that lies `deformationDepthOffset` beyond the contact,
    // along the impact direction. The shift is made in world space, before the conversion to the
    // mesh's space.
    const engine::Vector3 point = impact.point + impact.direction * tuning.deformationDepthOffset;
    // The job holds a span, so its copies on the workers all write into the same
    // `modifiedVertices` entry. The deformation count is not shared, so `maxDeformations` limits
    // each copy and not the whole mesh.
    const MeshDeformJob job{.vertices = modifiedVertices.at(index),
                            .deformationPoint = holder.GetTransform().PointToLocal(point),
                            .deformationRadius = tuning.deformationRadius,
                            .deformationMultiplier = tuning.deformationMultiplier,
                            .collisionRelativeVelocity = impact.speed,
                            .maxDeformations = tuning.maxVertexDeformations,
                            .stopAtPoint = tuning.stopAtDeformationPoint};
    engine::RunParallelJob(job, job.vertices.size(), tuning.jobBatchSize);
    ShowVertices(index);
}

void VehicleDamageBase::ShowVertices(std::size_t index) {
    engine::Mesh& mesh = *deformingMeshes.at(index);
    mesh.SetVertices(modifiedVertices.at(index));
    // Normals and bounds depend on the vertices, so both are recomputed after each change, or
    // lighting and culling would follow the old shape.
    mesh.RecomputeNormals();
    mesh.RecomputeBounds();
}

}
