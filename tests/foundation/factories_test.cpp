/*
 * Checks how factories create, track and destroy instances of JSON templates, how spawner
 * components drive them from a scene, and how references hand out components. The fixture writes
 * one file of shared assets, and scenes, templates and test code all name its entries by file and
 * key, so they meet at the same factory or channel. Creation is asynchronous: a test starts it,
 * runs frames, and only then reads the result or the logged errors.
 */
#include "foundation/events/typed_channels.h"
#include "foundation/factories/spawners.h"
#include "foundation/references/component_reference.h"
#include "foundation/references/interface_reference.h"
#include "tests/foundation/foundation_test.h"

namespace {

using namespace Logic::Factory;
using engine::Assets;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class FactoryTest : public test::FoundationTest {
protected:
    FactoryTest() {
        // The value of each StringVariable is the ID that a factory gets, and "lamp" and "panel"
        // match the template files written below. No file is written for "missing", so creating it
        // has to fail.
        WriteData("kit.json", R"({
            "objects": {"type": "GameObjectFactory"}, "parts": {"type": "UIFactory"},
            "show": {"type": "BoolEventChannel"},
            "key": {"type": "EmptyVariable"}, "otherKey": {"type": "EmptyVariable"},
            "lamp": {"type": "StringVariable", "value": "lamp"},
            "panel": {"type": "StringVariable", "value": "panel"},
            "missing": {"type": "StringVariable", "value": "missing"}})");
        // The template has a listener but no UIReference, so the object factory can create it
        // while the UI factory has to refuse it.
        WriteData("lamp.json",
                  R"({"name": "Lamp", "position": [0, 5, 0], "children": [{"name": "Bulb"}], "components": [
            {"type": "BoolEventListener", "eventChannel": "kit#show", "actions": ["./Bulb.SetActive"]}]})");
        // Old and New share one key in the UIReference, to show which of two duplicates wins. The
        // ComponentReference lists Old alone.
        WriteData("panel.json", R"({"name": "Panel", "children": [{"name": "Old"}, {"name": "New"}], "components": [
            {"type": "UIReference", "componentReferences": [["kit#key", "./Old"], ["kit#key", "./New"]]},
            {"type": "ComponentReference", "references": [["kit#key", "./Old"]]}]})");
        objects = Assets().Load<GameObjectFactory>("kit#objects");
        parts = Assets().Load<UIFactory>("kit#parts");
    }

    template <class Factory>
    auto Create(const Factory& factory, const std::string& id) {
        // The result is read only after frames have run, because the creation is still pending
        // when CreateElement returns.
        const auto creation = factory->CreateElement(id, nullptr);
        RunFrames();
        return creation.Result();
    }

    engine::Ref<GameObjectFactory> objects;
    engine::Ref<UIFactory> parts;
};

TEST_F(FactoryTest, ASceneSpawnsATemplateWhoseListenerCarriesARaiseIntoASetter) {
    // The failing ID stands between two good ones. This spawner stops there: Lamp is the only
    // child, although the template for the panel exists.
    LoadObjects(R"([{"name": "Root", "components": [{"type": "GOSpawner", "factory": "kit#objects", "prefabs": [
        {"ids": ["kit#lamp", "kit#missing", "kit#panel"], "spawnTransform": ".", "localPositionRandomness": 0.5}]}]}])");
    RunFrames(4);
    EXPECT_THAT(TakeErrors(), ElementsAre("Element with ID missing cannot be loaded.", HasSubstr("not set")));
    ASSERT_THAT(Find("Root").Children(), SizeIs(1));
    // The randomness moves each axis by up to 0.5, so the farthest corner lies sqrt(3 * 0.25) =
    // 0.866 from the template's position. A distance of zero would mean that no scatter was
    // applied.
    const float scatter = glm::distance(Find("Root/Lamp").GetTransform().Position(), {0, 5, 0});
    EXPECT_TRUE(scatter > 0 && scatter < 0.87f) << scatter;

    // Loading by key gives the channel that the spawned listener is subscribed to, and the raised
    // value becomes the argument of SetActive on the instance's own Bulb.
    Assets().Load<Logic::Global::BoolEventChannel>("kit#show")->Raise(false);
    EXPECT_FALSE(Find("Root/Lamp/Bulb").IsActive());
}

TEST_F(FactoryTest, ATemplateStaysLoadedUntilItsLastInstanceIsDestroyed) {
    const auto first = Create(objects, "lamp");
    const auto second = Create(objects, "lamp");
    // The factory did not create this object, so DestroyElement has to leave it alone.
    const engine::Ref<engine::SceneObject> foreign = engine::CreateObject("Foreign");
    EXPECT_THAT(*objects->GetSpawnedElements("lamp"), ElementsAre(first, second));

    objects->DestroyElement(first);
    objects->DestroyElement(foreign);
    RunFrames();
    // One of two instances is gone, and the other still keeps the template loaded.
    EXPECT_TRUE(!first && foreign && Assets().IsLoaded("lamp"));
    EXPECT_EQ(objects->GetFirstSpawnedElement("lamp"), second);

    objects->DestroyElement(second);
    RunFrames();
    EXPECT_FALSE(Assets().IsLoaded("lamp"));
    // With no instance left the answer is a null pointer, not an empty list, so callers must test
    // it before they dereference it.
    EXPECT_EQ(objects->GetSpawnedElements("lamp"), nullptr);
}

TEST_F(FactoryTest, AnInstanceThatWentWithItsSceneIsNotHandedOut) {
    Create(objects, "lamp");
    // The new scene takes the lamp away without a call to DestroyElement, so the factory is not
    // told and must pass over the dead entry by itself.
    LoadObjects("[]");
    const auto next = Create(objects, "lamp");
    EXPECT_EQ(objects->GetFirstSpawnedElement("lamp"), next);
}

TEST_F(FactoryTest, CreatesThatOverlapOrOutliveACleanUpSpareTheOthers) {
    const auto abandoned = objects->CreateElement("lamp", nullptr);
    // The creation is still pending here. It ends with a null result, and it no longer blocks the
    // next creation of the same ID.
    objects->CleanUp();
    const auto first = objects->CreateElement("lamp", nullptr);
    // A second creation of an ID whose first is still pending fails at once, and the first goes on
    // to succeed.
    EXPECT_THROW(objects->CreateElement("lamp", nullptr).Result(), engine::NullReferenceError);
    RunFrames();
    EXPECT_FALSE(abandoned.Result());
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    EXPECT_THAT(*objects->GetSpawnedElements("lamp"), ElementsAre(first.Result()));

    objects->CleanUp();
    RunFrames();
    // CleanUp unloads the template but does not destroy the instances that are already out.
    EXPECT_TRUE(first.Result());
    EXPECT_FALSE(Assets().IsLoaded("lamp"));
}

TEST_F(FactoryTest, UIPartsAreFoundByKeyAndTheSpawnerGoesOnPastThoseThatFail) {
    // Done starts inactive, so finding it active proves that the event was raised even though the
    // first address failed.
    LoadObjects(R"([{"name": "Done", "active": false}, {"name": "Root", "components": [
        {"type": "UISpawner", "factory": "kit#parts", "spawnTransform": ".",
         "elementAddresses": ["kit#lamp", "kit#panel"], "onUIElementsCreated": [["/Done.SetActive", true]]}]}])");
    RunFrames(3);
    EXPECT_THAT(TakeErrors(), ElementsAre("Element with ID lamp does not have the required component."));
    EXPECT_TRUE(Find("Done").IsActive());
    EXPECT_THAT(Find("Root").Children(), SizeIs(1));
    // The UI factory gives an empty list where the object factory gives null.
    EXPECT_THAT(parts->GetSpawnedElements("lamp"), IsEmpty());

    const auto key = Assets().Load<Data::Global::EmptyVariable>("kit#key");
    const auto panel = parts->GetFirstSpawnedElement("panel");
    // Of two entries under one key the later one wins.
    EXPECT_EQ(panel->GetUIComponent<engine::Transform>(key)->Name(), "New");
    // A component of another type and an unlisted key both give null. Only a null key throws.
    EXPECT_FALSE(panel->GetUIComponent<Logic::UI::UISpawner>(key));
    EXPECT_FALSE(panel->GetUIComponent<engine::Transform>(Assets().Load<Data::Global::EmptyVariable>("kit#otherKey")));
    EXPECT_THROW(panel->GetUIComponent<engine::Transform>(nullptr), engine::ArgumentError);
    EXPECT_EQ(First<Logic::Global::ComponentReference>().GetReferenceComponent<engine::Transform>(key)->Name(), "Old");

    parts->DestroyAllElements("panel");
    RunFrames();
    EXPECT_FALSE(panel);
}

}

namespace probe {

// The error text contains the qualified name, so this type lives in a named namespace instead of
// the unnamed one.
struct IHonk {
    virtual ~IHonk() = default;
};
class Horn final : public engine::Component, public IHonk {};

using InterfaceReferenceTest = test::FoundationTest;

TEST_F(InterfaceReferenceTest, TestsTheInterfaceOnEveryRead) {
    using Reference = Logic::Global::InterfaceReference<IHonk>;
    auto& horn = Spawn<Horn>("Car");
    EXPECT_EQ(Reference(horn).Value().Get(), &horn);
    EXPECT_EQ(Reference(horn).ToString(), "[IHonk] Car");
    EXPECT_FALSE(Reference().Value());

    // This wraps the object, not its Horn, and the object does not implement the interface itself.
    // Construction succeeds; the mismatch shows only on reading, as "None" or null, with one error
    // for all of it.
    const Reference mismatched(horn.Owner());
    EXPECT_EQ(mismatched.ToString(), "None");
    EXPECT_FALSE(mismatched.Value());
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Object Car of type engine.SceneObject does not implement interface probe.IHonk"));
}

}
