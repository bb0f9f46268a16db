// The car and the helicopter that the tools strip calls, and that the world's safety net brings back, in the shipped
// city: they stand on the ground where they go, on the hills as on the square.

#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/canvas/controls/slider.h"
#include "engine/physics/casts.h"
#include "engine/physics/rigidbody.h"
#include "tests/game/city_test.h"
#include "vehicles/car/realistic_car_strategy.h"
#include "vehicles/damage/advanced_vehicle_damage.h"
#include "vehicles/helicopter/helicopter_controller.h"
#include "world/spawning/object_spawner.h"

namespace {

using engine::Transform;
using engine::Vector3;

/// A hillside beyond the north-east corner of the wall: the ground rises or falls by metres within the spawn distance.
const Vector3 OnTheHills{234.7f, 36.4f, 434.6f};

/// The parameter is the fixed step.
class CallingTest : public test::CityTest, public testing::WithParamInterface<float> {
protected:
    void SetUp() override {
        LoadCity();
        engine::Time().SetFixedStep(GetParam());
        for (const auto& spawner : engine::FindAll<Logic::ObjectSpawning::ObjectSpawner>()) spawner->SetEnabled(false);
    }

    static Transform& Car() { return First<Logic::Vehicle::Car::RealisticCarStrategy>().GetTransform(); }
    static Transform& Helicopter() { return First<Logic::Vehicle::Helicopter::HelicopterController>().GetTransform(); }

    void Stand(Vector3 position, float heading) {
        Find("Player").GetTransform().SetPositionAndRotation(position, engine::FromEuler({0, heading, 0}));
        RunSeconds(0.5);
    }

    /// How high the vehicle's origin is above the ground straight under it.
    static float Clearance(const Transform& vehicle) {
        const Vector3 at = vehicle.Position();
        const auto hit =
            engine::CastRay(at + engine::WorldUp * 150.0f, -engine::WorldUp, 300,
                            engine::LayerMask{1u << engine::Assets().FindLayer("Ground")}, engine::Triggers::Ignore);
        return hit ? at.y - hit->point.y : -1000;
    }

    /// Stands on the ground: not inside it, nor above it by more than the springs' play. On a hillside steeper than its
    /// skids hold, the helicopter creeps down it, on its surface.
    static void ExpectOnTheGround(const std::string& when) {
        for (const Transform* vehicle : {&Car(), &Helicopter()}) {
            const float clearance = Clearance(*vehicle);
            EXPECT_GT(clearance, -0.1f) << vehicle->Owner().Name() << " " << when;
            EXPECT_LT(clearance, 0.5f) << vehicle->Owner().Name() << " " << when;
        }
    }
};

INSTANTIATE_TEST_SUITE_P(AtEachStep, CallingTest, testing::Values(0.01f, 0.02f));

TEST_P(CallingTest, ACalledVehicleStandsOnTheGroundWhereItGoes) {
    struct Case {
        Vector3 player;
        float heading;
    };
    // On the square: where the player starts, and at the foot of the walkable slope, with the car's place up it.
    for (const Case& stand : {Case{OnTheHills, 0}, Case{OnTheHills, 90}, Case{OnTheHills, 180}, Case{OnTheHills, 270},
                              Case{{0, 0, -12}, 0}, Case{{-34, 0, -44}, 0}}) {
        const std::string where =
            fmt::format("called to a player at ({}, {}) facing {}", stand.player.x, stand.player.z, stand.heading);
        Stand(stand.player, stand.heading);
        Press("Hud/Tools/Car");
        Press("Hud/Tools/Helicopter");
        // Where in x and z is the game's to say: 8 m ahead of the player, then the offsets in world axes.
        const Transform& player = Find("Player").GetTransform();
        const Vector3 ahead = player.Position() + player.Forward() * 8.0f;
        EXPECT_NEAR(Car().Position().x, ahead.x + 4, 0.05f) << where;
        EXPECT_NEAR(Car().Position().z, ahead.z, 0.05f) << where;
        EXPECT_NEAR(Helicopter().Position().x, ahead.x - 10, 0.05f) << where;
        EXPECT_NEAR(Helicopter().Position().z, ahead.z + 6, 0.05f) << where;
        RunSeconds(3);
        ExpectOnTheGround(where + ", 3 s on");
        RunSeconds(3);
        ExpectOnTheGround(where + ", 6 s on");
    }
}

TEST_P(CallingTest, ACalledVehicleStandsUprightAndWholeOnThePlayersLevel) {
    struct Case {
        std::string name;
        Vector3 player;
        float heading;
    };
    // The gate's arch, the cypresses' crowns, the domed hall's roof and the bazaar's lie over or beside the places that
    // the square's players call to.
    std::vector<Case> stands{
        {"south of the gate", {0, 0, 40}, 0},   {"by the cypresses", {-12, 0, 42}, 180},
        {"by the domed hall", {-46, 0, 27}, 0}, {"by the bazaar", {42, 0, 36}, 0},
        {"by the pool", {20, 0, 16}, 0},        {"against the terrace's wall", {-34, 0, -21}, 180},
        {"on the terrace", {-34, 4, -26}, 90},  {"at the foot of the steep slope", {-35, 0, -35}, 0},
        {"on a street", {0, 0, -70}, 90},       {"at a crossing", {70, 0, 70}, 45},
        {"by a block's kerb", {-140, 0, 98}, 0}};
    // The row at z = 50 would put the player inside the domed hall and the bazaar.
    for (int x = -50; x <= 50; x += 20) {
        for (int z = -50; z <= 30; z += 20) {
            for (const float heading : {0, 90, 180, 270}) {
                stands.push_back({fmt::format("square ({}, {})", x, z), Vector3(x, 0, z), heading});
            }
        }
    }
    // The streets, between blocks of buildings, lamps and trees: on the lanes, and on the pavement by the kerb.
    for (const float along : {-105.0f, 35.0f, 105.0f}) {
        for (const float heading : {0, 90, 180, 270}) {
            stands.push_back({fmt::format("street x = 140, z = {}", along), Vector3(140, 0, along), heading});
            stands.push_back({fmt::format("pavement z = -131, x = {}", along), Vector3(along, 0.12f, -131), heading});
        }
    }
    for (const Case& stand : stands) {
        const std::string where = fmt::format("{}, facing {}", stand.name, stand.heading);
        Stand(stand.player, stand.heading);
        for (Transform* vehicle : {&Car(), &Helicopter()}) vehicle->SetRotation({});
        Press("Hud/Tools/Repair");
        const float level = Find("Player").GetTransform().Position().y;
        Press("Hud/Tools/Car");
        Press("Hud/Tools/Helicopter");
        RunSeconds(2);
        for (const Transform* vehicle : {&Car(), &Helicopter()}) {
            EXPECT_NEAR(vehicle->Position().y, level, 0.5f) << vehicle->Owner().Name() << " " << where;
            EXPECT_GT(vehicle->Up().y, 0.95f) << vehicle->Owner().Name() << " " << where;
        }
        EXPECT_GT(At<Logic::Vehicle::Damage::AdvancedVehicleDamage>("Sedan").vehicleParts[0].currentHealth, 0.99f)
            << where;
    }
}

TEST_P(CallingTest, AVehicleCalledWhereThePlayerCanWalkNowhereIsNotDropped) {
    // The tops of a wind tower and of three roofs' stair houses, from 2.6 to 7 m above the roofs round them: no way
    // leads down from them, and the places ahead lie over roofs, their edges and the streets.
    const Vector3 tops[] = {{-160, 15.27f, -120}, {-40, 17.12f, -100}, {-100, 23.52f, 100}, {-120, 18.47f, 20}};
    for (const Vector3& top : tops) {
        for (const float heading : {0, 90, 180, 270}) {
            const std::string where = fmt::format("called from ({}, {}, {}) facing {}", top.x, top.y, top.z, heading);
            Stand(top, heading);
            for (Transform* vehicle : {&Car(), &Helicopter()}) vehicle->SetRotation({});
            Press("Hud/Tools/Repair");
            Press("Hud/Tools/Car");
            Press("Hud/Tools/Helicopter");
            const float carPut = Car().Position().y, helicopterPut = Helicopter().Position().y;
            RunSeconds(2);
            // Put level on a pitched roof, a vehicle settles onto it by up to half its length's rise on 35 degrees.
            EXPECT_NEAR(Car().Position().y, carPut, 1.5f) << where;
            EXPECT_NEAR(Helicopter().Position().y, helicopterPut, 1.5f) << where;
            for (const Transform* vehicle : {&Car(), &Helicopter()}) {
                EXPECT_GT(vehicle->Up().y, 0.8f) << vehicle->Owner().Name() << " " << where;
            }
            EXPECT_GT(At<Logic::Vehicle::Damage::AdvancedVehicleDamage>("Sedan").vehicleParts[0].currentHealth, 0.99f)
                << where;
        }
    }
}

TEST_P(CallingTest, AVehicleThatFellOutComesBackUprightOnTheGround) {
    Stand(OnTheHills, 270);
    Press("Hud/Tools/Car");
    Press("Hud/Tools/Helicopter");
    const float carCalled = Car().Position().y, helicopterCalled = Helicopter().Position().y;
    for (Transform* vehicle : {&Car(), &Helicopter()}) {
        vehicle->SetPositionAndRotation({0, -400, 0}, engine::FromEuler({0, 0, 180}));
    }
    RunFrames();
    // Turned over as it fell, it is measured upright, as it comes back, so it stands where a called one does.
    EXPECT_NEAR(Car().Up().y, 1, 1e-4f);
    EXPECT_NEAR(Helicopter().Up().y, 1, 1e-4f);
    EXPECT_NEAR(Car().Position().y, carCalled, 0.1f);
    EXPECT_NEAR(Helicopter().Position().y, helicopterCalled, 0.1f);
    RunSeconds(3);
    ExpectOnTheGround("brought back, 3 s on");
    RunSeconds(3);
    ExpectOnTheGround("brought back, 6 s on");
}

TEST_P(CallingTest, ACarCalledOnItsRoofLiesOnItsRoofOnTheHills) {
    Stand(OnTheHills, 90);
    Car().SetRotation(engine::FromEuler({0, 0, 180}));
    Press("Hud/Tools/Car");
    RunSeconds(3);
    // Its origin, at the floor, is the cabin's height above the ground: 1.36 m.
    EXPECT_GT(Clearance(Car()), 1.2f);
    EXPECT_LT(Clearance(Car()), 1.8f);
    EXPECT_LT(Car().Up().y, -0.9f) << "The button leaves the car's rotation as it is.";
}

TEST_P(CallingTest, ACarGrownOnItsRoofKeepsItsFootingOnTheHillsAndOnTheSquare) {
    RunSeconds(3);  // till the god-mode panel has found the car
    auto& slider = At<engine::Slider>("Panels/GodMode/Rows/Car/Slider");
    for (const Vector3& place : {Vector3{-500, 120, 100}, Vector3{0, 0, -12}}) {
        const std::string where = fmt::format("called to ({}, {})", place.x, place.z);
        Stand(place, 0);
        Car().SetRotation(engine::FromEuler({0, 0, 180}));
        Press("Hud/Tools/Car");
        RunSeconds(3);
        slider.SetValue(slider.MaxValue());
        // On its roof, its origin at the floor, it stands its grown cabin's height above the ground: 2.5 x 1.36 m.
        const auto& body = At<engine::Rigidbody>("Sedan");
        for (int frame = 0; frame < 120; ++frame) {
            RunFrames();
            EXPECT_GT(Clearance(Car()), 2.9f) << where << ", frame " << frame;
            ASSERT_LT(Clearance(Car()), 4) << where << ", frame " << frame;
            ASSERT_LT(body.Velocity().y, 1) << where << ", frame " << frame;
        }
        EXPECT_LT(Car().Up().y, -0.9f) << where;
        slider.SetValue(1);
        RunSeconds(2);
        EXPECT_NEAR(Clearance(Car()), 1.36f, 0.3f) << where << ", back to its size";
    }
}

}
