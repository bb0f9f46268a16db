/*
 * Moves a player on foot in and out of a car's trigger and checks which controller is active after
 * each switch. The fixture's constructor writes the assets, loads the scene and runs frames, so
 * the test starts with everything spawned. Events written in the scene data toggle plain objects,
 * and the test reads those as a record of what has fired.
 */
#include "control/switching/controller_switcher.h"
#include "engine/canvas/controls/button.h"
#include "tests/control/control_test.h"

namespace {

using namespace Logic::Controller;

class SwitchingTest : public test::ControlTest {
protected:
    SwitchingTest() {
        WriteData("kit.json", R"({"factory": {"type": "UIFactory"},
            "foot": {"type": "EmptyVariable"}, "car": {"type": "EmptyVariable"},
            "carIcon": {"type": "StringVariable", "value": "icon"}})");
        WriteData("icon.json",
                  R"({"name": "Icon", "rect": {}, "components": [{"type": "UIReference"}, {"type": "Button"}]})");
        LoadObjects(R"([
            {"name": "Driving"}, {"name": "Changed", "active": false},
            {"name": "Manager", "components": [
                {"type": "ControllerManager", "controllerData": [["kit#car", [["/Changed.SetActive", true]]]]},
                {"type": "UISpawner", "factory": "kit#factory", "elementAddresses": ["kit#carIcon"],
                 "onUIElementsCreated": ["/Player:ControllerSwitcher.Initialize"]}]},
            {"name": "Player", "components": [
                {"type": "Rigidbody", "isKinematic": true}, {"type": "SphereCollider"},
                {"type": "ControllerInstance", "controllerId": "kit#foot", "isDefault": true},
                {"type": "ControllerSwitcher", "factory": "kit#factory", "controllerUIData": [["kit#car", "kit#carIcon"]]}]},
            {"name": "Car", "position": [10, 0, 0], "components": [
                {"type": "BoxCollider", "isTrigger": true},
                {"type": "ControllerInstance", "controllerId": "kit#car",
                 "onControllerEnable": [["/Driving.SetActive", true]],
                 "onControllerDisable": [["/Driving.SetActive", false]]}]}])");
        // The test looks up Icon by name at once, so the spawner must have made it by the end of
        // these frames.
        RunFrames(3);
    }

    // Sets the position outright, then runs frames so that entering or leaving the trigger is
    // noticed before the caller checks.
    void WalkTo(float x) {
        Find("Player").GetTransform().SetPosition({x, 0, 0});
        RunFrames(3);
    }

    static std::string Active() { return ControllerManager::Instance()->ActiveController().GetObject()->Name(); }
};

TEST_F(SwitchingTest, SwitchesOnlyInsideAControllersTrigger) {
    auto& switcher = First<ControllerSwitcher>();
    // At x = 0 the player is 10 units from the car, so this call must change nothing and fire no
    // event.
    switcher.Switch();
    EXPECT_EQ(Active(), "Player");
    EXPECT_FALSE(Find("Driving").IsActive() || Find("Icon").IsActive() || Find("Changed").IsActive());

    WalkTo(10);
    EXPECT_TRUE(Find("Icon").IsActive());
    // Goes the way a user would, through the spawned button instead of a direct call.
    First<engine::Button>().onClick.Invoke();
    EXPECT_EQ(Active(), "Car");
    EXPECT_TRUE(Find("Driving").IsActive() && Find("Changed").IsActive());

    // Only the player object moves; the car stays at x = 10 and remains active, because Switch is
    // refused outside the trigger in this direction too.
    WalkTo(0);
    switcher.Switch();
    EXPECT_EQ(Active(), "Car");
    EXPECT_FALSE(Find("Icon").IsActive());

    WalkTo(10);
    switcher.Switch();
    EXPECT_EQ(Active(), "Player");
    EXPECT_FALSE(Find("Driving").IsActive());
}

}
