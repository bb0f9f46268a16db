#pragma once

#include <vector>

#include "engine/core/scene_event.h"
#include "foundation/factories/factories.h"

namespace Logic::UI {

/// Creates a list of UI parts, one after the other.
class UISpawner final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<UISpawner>& type);

    void CreateElements() { Run(); }

    engine::SceneEvent<> onUIElementsCreated;

private:
    void OnFirstFrame() override;
    engine::Task<> Run();

    engine::Ref<Factory::UIFactory> factory;
    engine::Ref<engine::Transform> spawnTransform;
    bool spawnOnStart = true;
    std::vector<engine::Ref<Data::Global::StringVariable>> elementAddresses;
    std::vector<engine::Ref<UIReference>> elements;  ///< Holds null for a part that could not be made.
};

}

namespace Logic::Global {

/// Creates a list of objects, one after the other, and scatters each a little around its place.
class GOSpawner final : public engine::Component {
public:
    struct PrefabData {
        static void Describe(engine::TypeBuilder<PrefabData>& type);

        std::vector<engine::Ref<Data::Global::StringVariable>> ids;
        engine::Ref<engine::Transform> spawnTransform;
        float localPositionRandomness = 0;  ///< The largest offset on each axis, in the parent's units.
        float localEulerRandomness = 0;     ///< The same in degrees.
    };

    static void Describe(engine::TypeBuilder<GOSpawner>& type);

    void Spawn() { Run(); }

private:
    static engine::Vector3 RandomizedVector(float min, float max);

    void OnFirstFrame() override;
    engine::Task<> Run();

    engine::Ref<Factory::GameObjectFactory> factory;
    std::vector<PrefabData> prefabs;
    bool spawnOnStart = true;
};

}
