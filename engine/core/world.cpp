/*
 * Runs the one world that may exist at a time: it sets up scenes and start-up hooks, drives each
 * frame in a fixed order, and takes everything down in stages. A frame goes through messages,
 * clock, fixed steps, frame phases, destruction and held scenes, with systems and waiting routines
 * called in between. Time, Random and the object searches reach the world through a static
 * pointer, so they need a living world.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <tuple>

#include "engine/core/type_builder.h"

namespace engine {
namespace {

std::vector<void (*)()> startUpHooks;

}

constinit World* World::current = nullptr;

void World::AddStartUpHook(void (*hook)()) {
    // A hook added twice still runs once per world. The list outlives each world, so the next one
    // runs the hooks again.
    if (std::ranges::count(startUpHooks, hook) == 0) startUpHooks.push_back(hook);
}

Clock& Time() {
    return World::current->clock;
}

RandomGenerator& Random() {
    return World::current->random;
}

World::World(std::uint64_t seed) : random(seed) {
    if (current) throw std::logic_error("There is a world already.");
    // Set before the hooks run, so that they can already use Time and Random.
    current = this;
    RegisterTypes<SceneObject, Transform>();
    for (const char* name : {"Persistent", "Empty"}) {
        // The last pass decides: Empty ends up as the active scene.
        activeScene = scenes.emplace_back(std::make_unique<Scene>(name)).get();
        activeScene->isRunning = true;
    }
    for (const auto hook : startUpHooks) hook();
}

// The order matters: objects go first, while systems and services still exist, then systems shut
// down, and services go last.
World::~World() {
    Guarded(nullptr, [this] { quitting.Raise(); });
    activeScene = &PersistentScene();
    EndScenes();
    PersistentScene().isRunning = false;
    DestroyNow(PersistentScene().RootList());
    scheduler.StopAll();
    heldScenes.clear();

    RunSystems([](System& system) { system.OnShutDown(); });
    // Repeated for routines started since the first call, for example by a system shutting down.
    scheduler.StopAll();
    PersistentScene().roots.clear();
    while (!ownedServices.empty()) {
        // Services die in reverse order of adding. The slot is cleared before this last owner goes
        // out of scope, so a service's destructor still finds those added earlier, but not itself.
        const std::shared_ptr<void> last = std::move(ownedServices.back());
        ownedServices.pop_back();
        std::ranges::replace(services, last.get(), nullptr);
    }
    // Cleared last, since the teardown above may still call Time or Random.
    current = nullptr;
}

void World::RunFrame(double seconds) {
    PassOnOtherThreadsMessages();
    clock.BeginFrame(seconds);
    RunSystems([](System& system) { system.OnFrameStart(); });
    RunFirstFrames();

    // May run no step or several in one frame. In each, components come first, then systems, then
    // the routines waiting for the step.
    while (clock.BeginStep()) {
        RunPhase(Phase::FixedStep);
        RunSystems([this](System& system) { system.OnFixedStep(clock.Delta()); });
        scheduler.Run(detail::Stage::FixedStep);
    }

    RunPhase(Phase::Frame);
    RunSystems([this](System& system) { system.OnFrame(clock.Delta()); });
    scheduler.Run(detail::Stage::Frame);
    RunPhase(Phase::AfterFrame);

    RunDestruction();
    ActivateHeldScenes();
    RunSystems([](System& system) { system.OnFrameEnd(); });
    scheduler.Run(detail::Stage::EndOfFrame);
}

void World::RunPhase(Phase phase) {
    // Components that came to life since the last phase get their first-frame call before this
    // phase runs.
    RunFirstFrames();
    phases[static_cast<std::size_t>(phase)].Run(clock.Delta());
}

void World::RunFirstFrames() {
    const auto resolve = [](ObjectId id) { return static_cast<Component*>(id.Resolve()); };
    const auto rank = [&](ObjectId id) {
        const Component* component = resolve(id);
        // A component that is gone has no order to read; it gets a neutral rank and is skipped
        // below.
        return component ? std::tuple(component->order, component->creationIndex) : std::tuple(0, std::uint64_t{0});
    };

    // In rounds, since a first-frame call may bring more components to life.
    for (std::size_t next = 0; next < awaitingFirstFrame.size();) {
        std::ranges::sort(awaitingFirstFrame.begin() + next, awaitingFirstFrame.end(), {}, rank);
        // The end is fixed for the round: if the second of 3 components brings in another, this
        // round stops at index 3 and the next sorts and runs the newcomer. Indices are used
        // because the vector may reallocate meanwhile.
        for (const std::size_t last = awaitingFirstFrame.size(); next < last; ++next) {
            // Resolved anew, as an earlier call may have destroyed this component.
            if (Component* component = resolve(awaitingFirstFrame[next])) component->RunFirstFrame();
        }
    }
    awaitingFirstFrame.clear();
}

std::size_t World::NewServiceSlot() {
    // Counts for the whole process, so a service type can keep its slot from one world to the
    // next.
    static std::size_t count = 0;
    return count++;
}

void World::AddService(std::size_t slot, std::shared_ptr<void> service) {
    if (slot >= services.size()) services.resize(slot + 1);
    services[slot] = service.get();
    ownedServices.push_back(std::move(service));
}

void World::AddSystem(System& system) {
    newSystems.push_back(&system);
}

template <class Hook>
void World::RunSystems(Hook hook) {
    // New systems join only here, so one added by a hook does not disturb the loop below and waits
    // for the next run. Equal orders keep the order of adding.
    for (System* system : newSystems) {
        systems.insert(std::ranges::upper_bound(systems, system->Order(), {}, &System::Order), system);
    }
    newSystems.clear();
    for (System* system : systems) Guarded(nullptr, [&] { hook(*system); });
}

SceneObject& CreateObject(std::string name, Ref<SceneObject> parent, std::unique_ptr<Transform> transform) {
    auto object = std::make_unique<SceneObject>(std::move(name), std::move(transform));
    return parent ? parent->AddChild(std::move(object)) : World::Current().ActiveScene().AddRoot(std::move(object));
}

Ref<SceneObject> FindTagged(std::string_view tag) {
    const auto all = FindAllTagged(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<Ref<SceneObject>> FindAllTagged(std::string_view tag) {
    std::vector<Ref<SceneObject>> found;
    World::Current().Visit(Search::ActiveOnly, [&](SceneObject& object) {
        // An empty tag finds nothing, rather than every untagged object.
        if (!tag.empty() && object.Tag() == tag) found.emplace_back(object);
        return true;
    });
    return found;
}

}
