#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/core/object_pool.h"
#include "engine/render/debug_drawing.h"
#include "world/spawning/object_spawner_data.h"

namespace Logic::ObjectSpawning {

struct SpawnedObjectData {
    static void Describe(engine::TypeBuilder<SpawnedObjectData>& type);

    engine::Ref<engine::SceneObject> GameObject;
    engine::Ref<engine::Template> Prefab;
    float SpawnTime = 0;
};

/// Keeps pooled objects around a target. They come and go only outside the cone ahead of it.
class ObjectSpawner final : public engine::Component, public engine::DebugDrawable {
public:
    static void Describe(engine::TypeBuilder<ObjectSpawner>& type);

    const engine::Ref<engine::Transform>& TargetTransform() const { return targetTransform; }
    void SetTargetTransform(engine::Ref<engine::Transform> value) { targetTransform = value; }

    void DespawnAll();
    /// Changes the shared data asset. A template that is listed already only gets the new weight.
    void AddPrefab(engine::Ref<engine::Template> prefab, float weight);

private:
    using Prefab = engine::Ref<engine::Template>;
    using Pool = engine::ObjectPool<engine::Ref<engine::SceneObject>>;

    /// One tested position, kept in debug mode.
    struct DebugPositionInfo {
        engine::Vector3 Position;
        bool IsValid = true;
        std::string RejectReason;
        std::vector<engine::Vector3> RaycastDirections;
        std::vector<engine::Vector3> RaycastHitPoints;  ///< Zero where nothing was hit.
        engine::Bounds BoxBounds;
        float Time = 0;
    };

    static constexpr float debugInfoDisplayTime = 5;

    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame(float dt) override;
    void OnDrawDebug(engine::DebugDrawing& drawing) override;

    void AddPool(const Prefab& prefab, int capacity, int maxSize);
    void SumWeights();
    void TrySpawn();
    Prefab PickPrefab() const;
    engine::Vector3 DrawCandidate() const;
    void Spawn(const Prefab& prefab, engine::Vector3 position);
    void DespawnDistant();
    void Despawn(std::size_t index);

    bool IsOutsideViewCone(engine::Vector3 position) const;
    bool IsValidSpawnPosition(engine::Vector3 position, const engine::Template& prefab);
    /// Both note what they find in the record, if there is one.
    bool IsFree(engine::Vector3 position, const engine::Template& prefab, DebugPositionInfo* record) const;
    bool AreEdgesFree(engine::Vector3 position, DebugPositionInfo* record) const;
    void DropOldDebugPositions();
    void DrawRanges(engine::DebugDrawing& drawing) const;
    void DrawPosition(engine::DebugDrawing& drawing, const DebugPositionInfo& record) const;

    engine::Ref<engine::Transform> targetTransform;
    engine::Ref<Data::ObjectSpawning::ObjectSpawnerData> data;

    std::map<Prefab, Pool> objectPools;
    std::vector<SpawnedObjectData> activeObjects;
    float spawnTimer = 0;
    float totalSpawnWeight = 0;
    std::deque<DebugPositionInfo> debugPositions;
};

}
