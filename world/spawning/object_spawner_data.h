#pragma once

#include <vector>

#include "engine/assets/template.h"

namespace Data::ObjectSpawning {

struct SpawnablePrefab {
    static void Describe(engine::TypeBuilder<SpawnablePrefab>& type);

    engine::Ref<engine::Template> Prefab;
    float SpawnWeight = 1;
};

struct ObjectSpawnerData final : engine::Asset {
    static void Describe(engine::TypeBuilder<ObjectSpawnerData>& type);

    std::vector<SpawnablePrefab> Prefabs;  ///< Each template at most once.
    float SpawnRange = 30;                 ///< The ring's outer radius; the inner is 0.6 of it.
    float DespawnRange = 50;
    float ReferenceAngle = 110;          ///< The full opening of the cone ahead of the target, in degrees.
    engine::Vector2 YSpawnRange{0, 10};  ///< Above the target.
    int MaxSpawnAttempts = 10;
    int MaxConcurrentObjects = 20;
    engine::LayerMask ObstructionLayers;
    float SpawnInterval = 1;
    float CollisionCheckRadius = 1;
    float CollisionCheckLength = 1;

    int DefaultPoolSize = 10;
    int MaxPoolSize = 50;

    bool DebugMode = false;  ///< Records and logs every position that is tested.
};

}
