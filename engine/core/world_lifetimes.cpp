// How scenes begin and end, and how objects are destroyed.

#include <algorithm>

#include "engine/core/world.h"

namespace engine {

// The mode stays on the scene until Start reads it at activation. The returned reference survives
// growth of `heldScenes`, which moves the pointers and not the scenes.
Scene& World::HoldScene(std::unique_ptr<Scene> scene, SceneLoadMode mode) {
    scene->mode = mode;
    return *heldScenes.emplace_back(std::move(scene));
}

void World::MoveToScene(SceneObject& object, Scene& scene) {
    // A dying object stays where it is, since DestroyNow still has to walk and detach it.
    if (object.isDying) return;
    object.SetParent(nullptr);
    if (object.scene != &scene) scene.AddRoot(object.Detach());
}

void KeepAcrossScenes(SceneObject& object) {
    World::Current().MoveToScene(object, World::Current().PersistentScene());
}

void World::ActivateHeldScenes() {
    // By index, since Start runs game code that may hold more scenes and so reallocate the list.
    // Start leaves null in the entries it takes; the erase below drops those, and the scenes that
    // are neither referenced nor activating.
    for (std::size_t i = 0; i < heldScenes.size(); ++i) {
        if (heldScenes[i]->isActivating) Start(std::move(heldScenes[i]));
    }
    std::erase_if(heldScenes,
                  [](const auto& scene) { return !scene || !(scene->IsReferenced() || scene->isActivating); });
}

void World::Start(std::unique_ptr<Scene> held) {
    Scene& scene = *held;
    const Ref<Scene> previous = activeScene;
    if (scene.mode == SceneLoadMode::Single) {
        // Set before the old scenes end, so that a root object created in a destroy call lands in
        // the new scene and not in one about to be freed.
        activeScene = &scene;
        EndScenes();
    }
    // Added only now, because EndScenes cuts the list down to the persistent scene.
    scenes.push_back(std::move(held));
    scene.isRunning = true;
    if (scene.mode == SceneLoadMode::Single) Guarded(nullptr, [&] { activeSceneChanged.Raise(previous, scene); });

    // The scene is drawn in this frame already, so it must be past its first-frame calls.
    SceneObject::RefreshActivity(scene.RootList());
    RunFirstFrames();
    RunDestruction();
}

// Passes the roots of all ending scenes to DestroyNow in one batch, so that everything in them is
// disabled before the first destroy call runs. Index 0, the persistent scene, is skipped.
void World::EndScenes() {
    std::vector<SceneObject*> roots;
    for (std::size_t i = 1; i < scenes.size(); ++i) {
        scenes[i]->isRunning = false;
        std::ranges::copy(scenes[i]->RootList(), std::back_inserter(roots));
    }
    DestroyNow(roots);
    scenes.resize(1);
}

void Destroy(const AnyRef& target) {
    const Object* object = target.GetObject();
    if (!object) return;
    const auto* component = dynamic_cast<const Component*>(object);
    const auto* owner = component ? &component->Owner() : dynamic_cast<const SceneObject*>(object);
    if (!owner || !owner->GetScene() || component == &owner->GetTransform()) {
        return LogError("{} \"{}\" cannot be destroyed.", SimpleTypeName(typeid(*object)), object->Name());
    }
    // Kept by id and not by pointer: the object may be gone by the end of the frame, for instance
    // with its parent, and RunDestruction skips an id that resolves to null.
    World::Current().doomed.push_back(object->Id());
}

void World::RunDestruction() {
    // By index: a destroy call may doom more.
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        Object* object = doomed[i].Resolve();
        if (auto* component = dynamic_cast<Component*>(object)) {
            DestroyNow(*component);
        } else if (object) {
            DestroyNow({static_cast<SceneObject*>(object)});
        }
    }
    doomed.clear();
}

void World::DestroyNow(const std::vector<SceneObject*>& objects) {
    const auto forEachBelow = [&](auto function) {
        for (SceneObject* top : objects) {
            top->Visit(Search::IncludeInactive, [&](SceneObject& object) { return function(object), true; });
        }
    };

    // Everything is disabled before anything is destroyed, and destroyed before anything is freed.
    std::vector<Component*> components;
    forEachBelow([&](SceneObject& object) {
        object.isDying = true;
        for (const auto& component : object.components) components.push_back(component.get());
    });
    SceneObject::RefreshActivity(objects);
    for (Component* component : components) component->RunDestroy();

    forEachBelow([](SceneObject& object) {
        object.Retire();
        for (const auto& component : object.components) component->Retire();
    });
    scheduler.StopOrphans();
    // Detach hands over ownership, so dropping its result frees the object.
    for (SceneObject* object : objects) object->Detach();
}

void World::DestroyNow(Component& component) {
    component.isDying = true;
    component.Refresh();
    component.RunDestroy();
    component.Retire();
    scheduler.StopOrphans();

    auto& components = component.Owner().components;
    // Looked up after the destroy call, which may have changed the list. `freed` delays the
    // destructor until the list no longer holds the component.
    const auto place = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    const std::unique_ptr<Component> freed = std::move(*place);
    components.erase(place);
}

}
