/*
 * Keeps a changing population of pooled objects around a target. Each frame it counts a timer
 * down, tries to place one randomly weighted prefab in a ring around the target when the timer has
 * run out and there is room, and then gives distant or fallen objects back to their pools.
 * activeObjects lists what is out of the pools, and a prefab needs an entry in objectPools to be
 * spawned. OnCreate has to build the pools and the weight sum first; a low-memory flush empties
 * the active list.
 */
#include "world/spawning/object_spawner.h"

#include "engine/core/type_builder.h"
#include "engine/core/world.h"
#include "world/helpers/fallen_out.h"
#include "world/memory/memory_guard.h"

namespace Logic::ObjectSpawning {
namespace {

// With a SpawnRange of 50, candidates lie 30 to 50 units from the target, measured horizontally.
constexpr float InnerRingShare = 0.6f;
constexpr int AddedPoolCapacity = 10;
constexpr int AddedPoolMaxSize = 100;

}

using engine::Random;
using engine::Vector3;

void SpawnedObjectData::Describe(engine::TypeBuilder<SpawnedObjectData>& type) {
    type.State("GameObject", &SpawnedObjectData::GameObject)
        .State("Prefab", &SpawnedObjectData::Prefab)
        .State("SpawnTime", &SpawnedObjectData::SpawnTime);
}

void ObjectSpawner::Describe(engine::TypeBuilder<ObjectSpawner>& type) {
    type.Field("targetTransform", &ObjectSpawner::targetTransform)
        .Field("data", &ObjectSpawner::data)
        .State("activeObjects", &ObjectSpawner::activeObjects)
        .State("spawnTimer", &ObjectSpawner::spawnTimer)
        .State("totalSpawnWeight", &ObjectSpawner::totalSpawnWeight)
        .Method("TargetTransform", &ObjectSpawner::SetTargetTransform)
        .Method("DespawnAll", &ObjectSpawner::DespawnAll);
}

void ObjectSpawner::OnCreate() {
    for (const auto& entry : data->Prefabs) AddPool(entry.Prefab, data->DefaultPoolSize, data->MaxPoolSize);
    SumWeights();
    // Taken back in OnDestroy, so that a flush does not call a spawner that is gone.
    Global::MemoryGuard::RegisterLowMemoryListener({this, &ObjectSpawner::DespawnAll});
}

void ObjectSpawner::OnDestroy() {
    Global::MemoryGuard::UnregisterLowMemoryListener({this, &ObjectSpawner::DespawnAll});
}

void ObjectSpawner::AddPool(const Prefab& prefab, int capacity, int maxSize) {
    using Instance = engine::Ref<engine::SceneObject>;
    Pool::Hooks hooks{
        .create =
            [prefab] {
                Instance instance = engine::Instantiate(*prefab);
                // A new instance starts switched off, in the same state as one that was given
                // back, and onGet switches either on.
                instance->SetActive(false);
                return instance;
            },
        .onGet = [](const Instance& instance) { instance->SetActive(true); },
        .onRelease = [](const Instance& instance) { instance->SetActive(false); },
        .onDestroy = [](const Instance& instance) { engine::Destroy(instance); },
    };
    // Pools are keyed by prefab, so a prefab listed twice stops the setup with an exception.
    // AddPrefab avoids this by looking the prefab up first.
    if (objectPools.contains(prefab)) throw engine::ArgumentError("\"" + prefab->Name() + "\" is listed twice.");
    objectPools.try_emplace(prefab, std::move(hooks), capacity, maxSize);
}

void ObjectSpawner::SumWeights() {
    totalSpawnWeight = 0;
    for (const auto& entry : data->Prefabs) totalSpawnWeight += entry.SpawnWeight;
}

void ObjectSpawner::AddPrefab(Prefab prefab, float weight) {
    if (!prefab) return;
    const auto listed = std::ranges::find(data->Prefabs, prefab, &Data::ObjectSpawning::SpawnablePrefab::Prefab);
    if (listed != data->Prefabs.end()) {
        // A listed prefab already has its pool, so only its weight changes.
        listed->SpawnWeight = weight;
    } else {
        data->Prefabs.push_back({prefab, weight});
        AddPool(prefab, AddedPoolCapacity, AddedPoolMaxSize);
    }
    // PickPrefab draws up to this sum, so it has to be renewed after either branch.
    SumWeights();
}

void ObjectSpawner::OnFrame(float dt) {
    // Without a target the timer stands still, and nothing is spawned or despawned.
    if (!targetTransform) return;
    spawnTimer -= dt;
    // At the limit the timer runs on below zero, so the first frame that finds room spawns at
    // once.
    if (spawnTimer <= 0 && std::ssize(activeObjects) < data->MaxConcurrentObjects) {
        TrySpawn();
        // Restarted even if no position was found, so a failed try waits a full interval too.
        spawnTimer = data->SpawnInterval;
    }
    DespawnDistant();
}

void ObjectSpawner::TrySpawn() {
    if (data->Prefabs.empty()) return;
    // Picked once for all attempts; only the position is drawn again.
    const Prefab prefab = PickPrefab();
    for (int attempt = 1; attempt <= data->MaxSpawnAttempts; ++attempt) {
        const Vector3 position = DrawCandidate();
        if (IsValidSpawnPosition(position, *prefab)) return Spawn(prefab, position);
        if (data->DebugMode) engine::LogWarning("Spawn attempt {0} failed, trying a new position.", attempt);
    }
    if (data->DebugMode) {
        engine::LogWarning("Failed to find valid spawn position after {0} attempts.", data->MaxSpawnAttempts);
    }
}

ObjectSpawner::Prefab ObjectSpawner::PickPrefab() const {
    const float pick = Random().Range(0, totalSpawnWeight);
    float sum = 0;
    for (const auto& entry : data->Prefabs) {
        sum += entry.SpawnWeight;
        // Weights 1, 3 and 6 give running sums 1, 4 and 10. A pick of 3.5 is above 1 but not above
        // 4, so the second prefab is taken.
        if (pick <= sum) return entry.Prefab;
    }
    // Covers a pick above every running sum. TrySpawn has already ruled out an empty list.
    return data->Prefabs.front().Prefab;
}

Vector3 ObjectSpawner::DrawCandidate() const {
    const float angle = Random().Range(0, 360) * engine::RadiansPerDegree;
    const float distance = Random().Range(InnerRingShare * data->SpawnRange, data->SpawnRange);
    const float height = Random().Range(data->YSpawnRange.x, data->YSpawnRange.y);
    // The angle counts from the z axis: 0 degrees lies along z and 90 degrees along x. The height
    // is relative to the target.
    return targetTransform->Position() + Vector3(std::sin(angle) * distance, height, std::cos(angle) * distance);
}

void ObjectSpawner::Spawn(const Prefab& prefab, Vector3 position) {
    const auto pool = objectPools.find(prefab);
    if (pool == objectPools.end()) return;
    const engine::Ref<engine::SceneObject> instance = pool->second.Get();
    instance->GetTransform().SetPositionAndRotation(position, engine::FromEuler({0, Random().Range(0, 360), 0}));
    activeObjects.push_back({instance, prefab, static_cast<float>(engine::Time().Now())});
}

void ObjectSpawner::DespawnDistant() {
    // One that has fallen out of the world would not come back into reach, in view or not.
    const auto isOutOfReach = [this](Vector3 position) {
        // Distance alone does not remove an object: beyond DespawnRange it stays until it is also
        // outside the view cone, so that it does not vanish in sight.
        return Global::HasFallenOut(position) ||
               (glm::distance(position, targetTransform->Position()) > data->DespawnRange &&
                IsOutsideViewCone(position));
    };
    // Runs from the back because Despawn erases at i. Going forward, the element that moves into
    // the gap would be skipped.
    for (std::size_t i = activeObjects.size(); i-- > 0;) {
        const auto& instance = activeObjects.at(i).GameObject;
        // An entry whose object is gone is dropped as well, and that test comes first because
        // reading the position needs the object.
        if (!instance || isOutOfReach(instance->GetTransform().Position())) Despawn(i);
    }
}

void ObjectSpawner::DespawnAll() {
    while (!activeObjects.empty()) Despawn(activeObjects.size() - 1);
}

void ObjectSpawner::Despawn(std::size_t index) {
    // A copy, since the erase below ends the entry in the list while its prefab and object are
    // still needed.
    const SpawnedObjectData spawned = activeObjects[index];
    activeObjects.erase(activeObjects.begin() + index);
    const auto pool = objectPools.find(spawned.Prefab);
    // An object that no longer exists cannot go back to a pool; removing its entry is enough.
    if (spawned.GameObject && pool != objectPools.end()) pool->second.Release(spawned.GameObject);
}

}
