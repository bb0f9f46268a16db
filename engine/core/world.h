#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/phase_list.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/system.h"

namespace engine {

/// One run of the game: it owns the scenes and the systems, and runs the frame. There is one at a time.
class World {
public:
    explicit World(std::uint64_t seed = 0);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    /// Raises `quitting`, ends every scene, and shuts the systems down.
    ~World();

    static World& Current() { return *current; }
    /// Has the function called whenever a world begins from now on, before it has any object.
    static void AddStartUpHook(void (*hook)());

    /// Input; first-frame calls; the fixed steps that are due; frame calls; routines and tasks; after-frame calls;
    /// destruction and scene changes; layout. Drawing is the caller's.
    void RunFrame(double seconds);

    /// The world's one T, made on first use. A `System` takes part in the frame; any other class is just state that
    /// lasts as long as the run.
    template <class T>
    T& Use() {
        static const std::size_t slot = NewServiceSlot();
        if (slot >= services.size() || !services[slot]) {
            auto service = std::make_shared<T>();
            if constexpr (std::is_base_of_v<System, T>) AddSystem(*service);
            AddService(slot, std::move(service));
        }
        return *static_cast<T*>(services[slot]);
    }

    /// The scene that takes new root objects: the one last loaded alone.
    Scene& ActiveScene() const { return *activeScene; }
    /// Holds the objects that survive scene loads.
    Scene& PersistentScene() const { return *scenes.front(); }
    /// Keeps a loaded scene until it is activated, or until nothing refers to it any more.
    Scene& HoldScene(std::unique_ptr<Scene> scene, SceneLoadMode mode);
    bool HoldsScenes() const { return !heldScenes.empty(); }
    /// Makes the object a root of that running scene.
    void MoveToScene(SceneObject& object, Scene& scene);

    /// Calls the visitor with the objects of every running scene in a stable order, for as long as it returns true.
    /// The visitor must not add or move objects.
    template <class Visitor>
    void Visit(Search search, Visitor&& visitor) const {
        for (const auto& scene : scenes) {
            for (const auto& root : scene->Roots()) {
                if ((root->IsActive() || search == Search::IncludeInactive) && !root->Visit(search, visitor)) return;
            }
        }
    }

    detail::Scheduler& GetScheduler() { return scheduler; }

    Signal<> lowMemory;
    /// The window has lost the focus, or the app is going to the background, where the system may end it unasked.
    Signal<> focusLost;
    Signal<> quitting;
    /// With the scene that was active, which is gone by then, and the one that now is.
    Signal<Ref<Scene>, Ref<Scene>> activeSceneChanged;

private:
    friend class Component;
    friend class SceneObject;
    friend Clock& Time();
    friend RandomGenerator& Random();
    friend void Destroy(const AnyRef& target);

    static std::size_t NewServiceSlot();
    void AddService(std::size_t slot, std::shared_ptr<void> service);
    void AddSystem(System& system);
    template <class Hook>
    void RunSystems(Hook hook);

    void RunPhase(Phase phase);
    void RunFirstFrames();
    void RunDestruction();
    void ActivateHeldScenes();
    void Start(std::unique_ptr<Scene> scene);
    /// Ends every running scene but the persistent one.
    void EndScenes();
    void DestroyNow(const std::vector<SceneObject*>& objects);
    void DestroyNow(Component& component);

    static constinit World* current;

    Clock clock;
    RandomGenerator random;
    detail::Scheduler scheduler;

    std::vector<void*> services;                       ///< By slot.
    std::vector<std::shared_ptr<void>> ownedServices;  ///< In order of making.
    std::vector<System*> systems;
    std::vector<System*> newSystems;

    std::vector<std::unique_ptr<Scene>> scenes;  ///< Running; the persistent one is first.
    std::vector<std::unique_ptr<Scene>> heldScenes;
    Scene* activeScene = nullptr;

    std::array<PhaseList, PhaseCount> phases{PhaseList(Phase::FixedStep), PhaseList(Phase::Frame),
                                             PhaseList(Phase::AfterFrame)};
    std::uint64_t createdComponents = 0;
    std::vector<ObjectId> awaitingFirstFrame;
    std::vector<ObjectId> doomed;
    std::vector<Component*> activityChanges;
};

template <class T>
T& Use() {
    return World::Current().Use<T>();
}

/// A new, empty, active object; a root of the active scene unless it has a parent.
SceneObject& CreateObject(std::string name, Ref<SceneObject> parent = nullptr,
                          std::unique_ptr<Transform> transform = nullptr);

/// Destroys a scene object with all below it, or one component, at the end of this frame. Null is ignored.
void Destroy(const AnyRef& target);

inline void Destroy(const Object& target) {
    Destroy(AnyRef(&target));
}

/// Makes the object a root that survives scene loads.
void KeepAcrossScenes(SceneObject& object);

/// The first component that is a T. A disabled one counts.
template <class T>
Ref<T> FindFirst(Search search = Search::ActiveOnly) {
    Ref<T> found;
    World::Current().Visit(search, [&](SceneObject& object) { return !(found = object.GetComponent<T>()); });
    return found;
}

template <class T>
std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly) {
    std::vector<Ref<T>> found;
    World::Current().Visit(search, [&](SceneObject& object) {
        object.Notify<T>([&](T& match) { found.emplace_back(match); });
        return true;
    });
    return found;
}

/// Active objects only.
Ref<SceneObject> FindTagged(std::string_view tag);
std::vector<Ref<SceneObject>> FindAllTagged(std::string_view tag);

}
