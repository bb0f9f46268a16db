/*
 * Fills a scene from authored lists of element ids through a factory, on the first frame if so set
 * or whenever asked. Each spawner's public call starts a coroutine and returns without waiting for
 * it to end. The coroutine awaits each create before it starts the next, so an id may appear twice
 * in a list and still load its template once. The UI spawner announces the end of its list, while
 * the object spawner shifts and turns each instance after it is made.
 */
#include "foundation/factories/spawners.h"

namespace Logic::UI {

void UISpawner::Describe(engine::TypeBuilder<UISpawner>& type) {
    type.Field("factory", &UISpawner::factory)
        .Field("spawnTransform", &UISpawner::spawnTransform)
        .Field("spawnOnStart", &UISpawner::spawnOnStart)
        .Field("elementAddresses", &UISpawner::elementAddresses)
        .Field("onUIElementsCreated", &UISpawner::onUIElementsCreated)
        .State("elements", &UISpawner::elements)
        .Method("CreateElements", &UISpawner::CreateElements);
}

void UISpawner::OnFirstFrame() {
    if (spawnOnStart) CreateElements();
}

engine::Task<> UISpawner::Run() {
    // Walks a copy, which lives until the loop ends, because the authored list may change while a
    // create is awaited.
    for (const auto& address : std::vector(elementAddresses)) {
        const auto creation = factory->CreateElement(address->value, spawnTransform);
        const engine::Ref<UIReference> element = co_await creation;
        // Adds to what earlier runs left: with three addresses, two runs give six entries, in list
        // order within each run.
        elements.push_back(element);
    }
    // Comes once for each run, after the last create has been awaited, and also for an empty list.
    onUIElementsCreated.Invoke();
}

}

namespace Logic::Global {

void GOSpawner::PrefabData::Describe(engine::TypeBuilder<PrefabData>& type) {
    type.Field("ids", &PrefabData::ids)
        .Field("spawnTransform", &PrefabData::spawnTransform)
        .Field("localPositionRandomness", &PrefabData::localPositionRandomness)
        .Field("localEulerRandomness", &PrefabData::localEulerRandomness);
}

void GOSpawner::Describe(engine::TypeBuilder<GOSpawner>& type) {
    type.Field("factory", &GOSpawner::factory)
        .Field("prefabs", &GOSpawner::prefabs)
        .Field("spawnOnStart", &GOSpawner::spawnOnStart)
        .Method("Spawn", &GOSpawner::Spawn);
}

engine::Vector3 GOSpawner::RandomizedVector(float min, float max) {
    engine::RandomGenerator& random = engine::Random();
    // Each axis gets its own draw, and the braces fix their order as x, y, z.
    return {random.Range(min, max), random.Range(min, max), random.Range(min, max)};
}

void GOSpawner::OnFirstFrame() {
    if (spawnOnStart) Spawn();
}

engine::Task<> GOSpawner::Run() {
    // The copy takes in the id lists and the settings, so a change during a wait shows only in the
    // next run.
    for (const PrefabData& prefab : std::vector(prefabs)) {
        for (const auto& id : prefab.ids) {
            const auto creation = factory->CreateElement(id->value, prefab.spawnTransform);
            const engine::Ref<engine::SceneObject> instance = co_await creation;
            engine::Transform& transform = instance->GetTransform();

            // The way through Euler angles rounds, so a rotation without an offset is left as it is.
            const engine::Vector3 turn = RandomizedVector(-prefab.localEulerRandomness, prefab.localEulerRandomness);
            if (turn != engine::Vector3()) transform.SetLocalEulerAngles(transform.LocalEulerAngles() + turn);
            // The offset adds to the position that the instance already has, along the parent's
            // axes, so the turn above does not affect it. With a randomness of 0.5, a local x of 2
            // ends between 1.5 and 2.5. The axes vary independently, so the object lands in a
            // cube, and may end up about 0.87 away at a corner.
            transform.SetLocalPosition(transform.LocalPosition() + RandomizedVector(-prefab.localPositionRandomness,
                                                                                    prefab.localPositionRandomness));
        }
    }
}

}
