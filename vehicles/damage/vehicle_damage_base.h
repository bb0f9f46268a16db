#pragma once

#include <vector>

#include "engine/core/scene_event.h"
#include "engine/physics/contacts.h"
#include "engine/render/mesh_filter.h"
#include "vehicles/damage/vehicle_damage_data.h"

namespace Logic::Vehicle::Damage {

using MeshHolders = std::vector<engine::Ref<engine::MeshFilter>>;

/// Dents a vehicle's meshes where it hits things. It belongs on the object that has the rigid body.
class VehicleDamageBase : public engine::Component, public engine::ContactListener {
public:
    static void Describe(engine::TypeBuilder<VehicleDamageBase>& type);

    /// The repair.
    virtual void ResetMeshes();
    /// Which of the collision's contacts counts.
    int GetContactPointIndex(const engine::Collision& collision) const;
    /// A collision without contacts does nothing.
    void OnContactEnter(const engine::Collision& collision) final;

    engine::SceneEvent<engine::Vector3> getCollisionContactPosition;
    engine::SceneEvent<engine::Collision> getCollision;

protected:
    /// In world space.
    struct Impact {
        engine::Vector3 point;
        engine::Vector3 direction;  ///< Into the vehicle.
        float speed = 0;
    };

    virtual const Data::Vehicle::VehicleDamageData& Tuning() const = 0;
    virtual void AssignMeshes(const MeshHolders& found) = 0;
    /// Their order gives the meshes their indices. An entry may be empty.
    virtual MeshHolders Holders() const = 0;
    virtual void Deform(const Impact& impact) = 0;
    /// Follows the two events of a damaging collision.
    virtual void OnDamaged() {}

    bool HasMesh(std::size_t index) const { return index < deformingMeshes.size() && deformingMeshes[index]; }
    std::span<const engine::Vector3> Vertices(std::size_t index) const { return modifiedVertices.at(index); }
    void DeformMesh(std::size_t index, const engine::MeshFilter& holder, const Impact& impact);

private:
    void OnFirstFrame() final { Initialize(); }
    void OnDestroy() final;

    void Initialize();
    void PrepareMeshes();
    void ShowVertices(std::size_t index);
    void ClearVertexBuffers();
    void OnLowMemory();

    /// On low memory such a vehicle is repaired and takes no more damage.
    bool releaseBuffersOnLowMemory = true;
    bool lowMemoryRegistered = false;

    // One entry for each holder, also for an empty one.
    std::vector<engine::Ref<engine::Mesh>> deformingMeshes;
    std::vector<std::vector<engine::Vector3>> originalVertices;
    std::vector<std::vector<engine::Vector3>> modifiedVertices;
};

}
