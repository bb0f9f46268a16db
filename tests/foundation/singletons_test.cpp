/*
 * Compares two singleton bases and two service locators, one of each from Logic::Global and one
 * from the Tolmark toolkit. All are reached through static calls keyed by type, so the tests look
 * at who holds a slot, who may replace it, and which event empties it: destruction, a scene load
 * or a restart. The warnings and errors logged on the way are checked as part of the behaviour.
 */
#include "foundation/services/event_bus.h"
#include "foundation/services/scoped_service_locator.h"
#include "foundation/services/service_locator.h"
#include "foundation/singletons/singleton.h"
#include "tests/foundation/foundation_test.h"

namespace {

using engine::Ref;
using testing::ElementsAre;
using testing::IsEmpty;

class Plain final : public Logic::Global::Singleton<Plain> {};
class Lasting final : public Tolmark::Tools::Singleton<Lasting> {};

using SingletonTest = test::FoundationTest;

TEST_F(SingletonTest, TheFirstClaimsTheSlotAndADuplicateLosesItsWholeObject) {
    EXPECT_FALSE(Plain::Instance());
    const Ref<Plain> first = Spawn<Plain>();
    // The owner is kept instead of the component, because the duplicate has to take its whole
    // object with it. It must be fetched before the frames in which that object disappears.
    const Ref<engine::SceneObject> duplicate = Spawn<Plain>().Owner();
    RunFrames();
    EXPECT_EQ(Plain::Instance(), first);
    EXPECT_FALSE(duplicate);
    EXPECT_THAT(TakeWarnings(), ElementsAre("Another instance of Plain already exists! Destroying this instance."));

    // Destroying the holder frees the slot, so the next instance claims it without a warning.
    engine::Destroy(first);
    RunFrames();
    const Ref<Plain> next = Spawn<Plain>();
    EXPECT_EQ(Plain::Instance(), next);
    EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST_F(SingletonTest, TheToolkitsWarnsWhenMissingAndPersistsWhileItsSwitchIsOn) {
    // The scene below names this type in JSON, which needs a registration. Plain is only spawned
    // from code.
    engine::RegisterTypes<Lasting>();
    EXPECT_FALSE(Lasting::Instance());
    EXPECT_THAT(TakeWarnings(), ElementsAre("No instance of Lasting found in scene."));

    const char* scene = R"([{"name": "L", "components": [{"type": "Lasting", "persistAcrossScenes": true}]}])";
    LoadObjects(scene);
    const Ref<Lasting> kept = Lasting::Instance();
    // The second load brings another instance, which loses to the one that persisted.
    LoadObjects(scene);
    EXPECT_THAT(engine::FindAll<Lasting>(), ElementsAre(kept));

    // The switch is read after the instance has claimed its slot: once it is off, the next scene
    // load destroys the instance.
    kept->SetPersistAcrossScenes(false);
    LoadObjects("[]");
    EXPECT_FALSE(kept);
}

using ServicesTest = test::FoundationTest;

TEST_F(ServicesTest, TheWrittenTypeIsTheKey) {
    using Logic::Global::ServiceLocator;
    const Ref<engine::Transform> first = engine::CreateObject("First").GetTransform();
    const Ref<engine::Transform> second = engine::CreateObject("Second").GetTransform();
    ServiceLocator::Register<engine::Transform>(first);
    ServiceLocator::Register<engine::Transform>(second);
    // A null service is refused with an error, and the second transform keeps its place.
    ServiceLocator::Register<engine::Transform>(nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre("Service cannot be null"));
    EXPECT_EQ(ServiceLocator::Get<engine::Transform>(), second);
    // The entry under Transform does not answer for Component, as there is no search through
    // related types.
    EXPECT_FALSE(ServiceLocator::Get<engine::Component>());

    // The first transform was overwritten and no longer holds the slot, so unregistering it
    // changes nothing and logs nothing.
    ServiceLocator::Unregister<engine::Transform>(first);
    EXPECT_EQ(ServiceLocator::Get<engine::Transform>(), second);
    ServiceLocator::Unregister<engine::Transform>();
    EXPECT_FALSE(ServiceLocator::Get<engine::Transform>());
    EXPECT_THAT(TakeWarnings(), ElementsAre("Service of type Transform is being overwritten.",
                                            "Service of type Component is not registered.",
                                            "Service of type Transform is not registered."));
}

TEST_F(ServicesTest, TheToolkitForgetsSceneServicesWithTheSceneAndEverythingAtStartUp) {
    using namespace Tolmark::Core;
    engine::Asset ofScene;
    engine::Asset global;
    int published = 0;
    ServiceLocator::Register<engine::Asset>(ofScene, ServiceScope::Scene);
    ServiceLocator::Register<engine::Asset>(global, ServiceScope::Global);
    EventBus::Subscribe<int>([&](int value) { published += value; });
    // While both scopes have an entry, the scene's hides the global one.
    EXPECT_EQ(ServiceLocator::Get<engine::Asset>(), ofScene);

    LoadObjects("[]");
    // The subscription outlives the scene load, so this adds 1. After the restart nobody listens,
    // and the total stays 1 instead of becoming 11.
    EventBus::Publish(1);
    EXPECT_EQ(ServiceLocator::Get<engine::Asset>(), global);

    Restart();
    EventBus::Publish(10);
    EXPECT_FALSE(ServiceLocator::Get<engine::Asset>());
    EXPECT_EQ(published, 1);
}

}
