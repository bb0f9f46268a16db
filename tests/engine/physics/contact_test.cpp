/*
 * Checks which contact and trigger events listeners receive, in what order and with what data. A
 * listener component writes each enter and exit into a list of names and counts the stays, and the
 * tests compare that list after a known number of steps. Taking the list empties it, so each
 * comparison covers only what happened since the last one. The count of stays is not reset and
 * runs on through a test.
 */
#include <functional>

#include "tests/engine/physics/physics_fixture.h"

namespace {

using namespace engine;
using test::IsNear;
using testing::ElementsAre;
using testing::IsEmpty;
using Contacts = test::PhysicsTest;

// Listens for both contacts and triggers. The collision data it keeps is that of the latest enter.
struct Witness final : Component, ContactListener, TriggerListener {
    void OnContactEnter(const Collision& collision) override {
        Note("hit ", *collision.otherCollider);
        relativeVelocity = collision.relativeVelocity;
        contact = collision.contacts.front();
    }
    void OnContactStay(const Collision&) override { ++stays; }
    void OnContactExit(const Collision& collision) override { Note("left ", *collision.otherCollider); }
    void OnTriggerEnter(Collider& other) override { Note("in ", other); }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { Note("out ", other); }

    void Note(const std::string& what, Collider& other) {
        // The event is recorded before the reaction runs, so anything the reaction sets off comes
        // after it in the list.
        events.push_back(what + other.Name());
        if (reaction) reaction(other);
    }
    std::vector<std::string> Take() { return std::exchange(events, {}); }

    std::vector<std::string> events;
    std::function<void(Collider&)> reaction;
    Vector3 relativeVelocity;
    ContactPoint contact;
    int stays = 0;
};

TEST_F(Contacts, ACrashIsToldToBothSidesWithItsFullSpeed) {
    for (const float speed : {3.0f, 17.0f, 60.0f}) {
        Restart();
        auto& wall = AddBox("Wall", {0, 0, 3}, {5, 5, 1}).Owner().AddComponent<Witness>();
        auto& body = Spawn<Rigidbody>();
        CreateObject("Bumper", body.Owner()).AddComponent<BoxCollider>();
        auto& car = body.Owner().AddComponent<Witness>();
        car.SetEnabled(false);
        body.SetUseGravity(false);
        body.SetVelocity({0, 0, speed});
        RunSeconds(1);

        // The car's listener is disabled and is told all the same. The wall hears the name of the
        // collider that touched it, a child of the body, not that of the body.
        EXPECT_EQ(car.events.at(0), "hit Wall");
        EXPECT_EQ(wall.events.at(0), "hit Bumper");
        // The relative velocity is the other side's minus one's own, as it was before the crash
        // slowed the body. The normal points towards the listener, so both change sign between the
        // two sides.
        EXPECT_THAT(car.relativeVelocity, IsNear(Vector3(0, 0, -speed), 1e-3f));
        EXPECT_THAT(wall.relativeVelocity, IsNear(Vector3(0, 0, speed), 1e-3f));
        EXPECT_THAT(car.contact.normal, IsNear(-WorldForward, 1e-3f));
        EXPECT_THAT(wall.contact.normal, IsNear(WorldForward, 1e-3f));
        EXPECT_NEAR(car.contact.point.z, 2.5f, 0.13f);
    }
}

TEST_F(Contacts, RestingStaysInEveryStepUntilTheOtherIsGone) {
    BoxCollider& ground = AddGround();
    Rigidbody& crate = AddCrate({0, 0.5f, 0});
    auto& witness = crate.Owner().AddComponent<Witness>();
    RunSteps(200);
    crate.SetMass(5);
    RunSteps(100);
    EXPECT_THAT(witness.Take(), ElementsAre("hit Ground"));
    // 300 steps are one enter and 299 stays. The change of mass in between must not end the
    // contact and start it again.
    EXPECT_EQ(witness.stays, 299);

    crate.SetVelocity({0, 3, 0});
    RunSeconds(1.5);
    // A jump at 3 m/s lasts 2 * 3 / 9.81 = 0.61 s, so the crate is back on the ground well within
    // 1.5 s.
    EXPECT_THAT(witness.Take(), ElementsAre("left Ground", "hit Ground"));
    Destroy(ground.Owner());
    RunFrames(5);
    // The exit still reads the name of the destroyed collider, so it has to come while that can be
    // read.
    EXPECT_THAT(witness.Take(), ElementsAre("left Ground"));
}

TEST_F(Contacts, TriggersNeedABodyOnEitherSide) {
    BoxCollider& zone = AddBox("Zone", {}, Vector3(4));
    zone.SetTrigger(true);
    auto& witness = zone.Owner().AddComponent<Witness>();
    BoxCollider& visitor = AddBox("Visitor", {});
    RunSteps(2);
    EXPECT_THAT(witness.Take(), IsEmpty());

    visitor.Owner().AddComponent<Rigidbody>().SetKinematic(true);
    auto& own = visitor.Owner().AddComponent<Witness>();
    RunSteps(2);
    visitor.SetTrigger(true);
    RunSteps(2);
    // Four steps since the body was added are one enter and three stays. Becoming a trigger
    // halfway does not count as leaving.
    EXPECT_EQ(witness.stays, 3);
    // The zone ends at x = 2 and the visitor's near side is now at 2.1.
    visitor.GetTransform().SetPosition({2.6f, 0, 0});
    RunSteps();
    EXPECT_THAT(witness.Take(), ElementsAre("in Visitor", "out Visitor"));
    EXPECT_THAT(own.Take(), ElementsAre("in Zone", "out Zone"));

    visitor.GetTransform().SetPosition({0, 5, 0});
    visitor.AttachedBody()->SetKinematic(false);
    RunSeconds(2);
    EXPECT_THAT(witness.Take(), ElementsAre("in Visitor", "out Visitor"));
}

TEST_F(Contacts, AListenerMaySwitchCollidersOff) {
    BoxCollider& zone = AddBox("Zone", {}, Vector3(9));
    zone.SetTrigger(true);
    AddCrate({-2, 0, 0}, "First");
    AddCrate({2, 0, 0}, "Second");
    auto& witness = zone.Owner().AddComponent<Witness>();
    witness.reaction = [&](Collider&) { zone.SetEnabled(false); };
    RunSteps(3);
    // The second crate is inside too, but the zone is off before its turn comes, so it is never
    // reported. The first still gets its exit.
    EXPECT_THAT(witness.Take(), ElementsAre("in First", "out First"));
}

}
