/*
 * Registers the fields of the spawner's settings asset, and of the weighted templates it lists,
 * with the engine's type builder. Both functions hand over names and member pointers only; the
 * default values come from the initialisers in the structs. A field added to either struct needs
 * its own entry here to become part of the description.
 */
#include "world/spawning/object_spawner_data.h"

#include "engine/core/type_builder.h"

namespace Data::ObjectSpawning {

void SpawnablePrefab::Describe(engine::TypeBuilder<SpawnablePrefab>& type) {
    // The range belongs right behind SpawnWeight, and its lower end keeps a weight of zero out.
    type.Field("Prefab", &SpawnablePrefab::Prefab)
        .Field("SpawnWeight", &SpawnablePrefab::SpawnWeight)
        .Range(0.01f, 100);
}

void ObjectSpawnerData::Describe(engine::TypeBuilder<ObjectSpawnerData>& type) {
    using Self = ObjectSpawnerData;
    type.Heading("Spawn Settings")
        .Field("Prefabs", &Self::Prefabs)
        .Field("SpawnRange", &Self::SpawnRange)
        .Field("DespawnRange", &Self::DespawnRange)
        .Field("ReferenceAngle", &Self::ReferenceAngle)
        .Field("YSpawnRange", &Self::YSpawnRange)
        .Field("MaxSpawnAttempts", &Self::MaxSpawnAttempts)
        .Field("MaxConcurrentObjects", &Self::MaxConcurrentObjects)
        .Field("ObstructionLayers", &Self::ObstructionLayers)
        .Field("SpawnInterval", &Self::SpawnInterval)
        .Field("CollisionCheckRadius", &Self::CollisionCheckRadius)
        .Field("CollisionCheckLength", &Self::CollisionCheckLength);
    type.Heading("Pool Settings")
        .Field("DefaultPoolSize", &Self::DefaultPoolSize)
        .Field("MaxPoolSize", &Self::MaxPoolSize);
    type.Heading("Other Settings").Field("DebugMode", &Self::DebugMode);
}

}
