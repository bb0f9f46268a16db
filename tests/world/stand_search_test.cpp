#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/rigidbody.h"
#include "tests/engine/physics/physics_fixture.h"
#include "world/helpers/stand_search.h"

namespace {

using engine::Vector3;

constexpr int VehicleLayer = 5;
const engine::LayerMask Ground{1u << engine::DefaultLayer};
const engine::LayerMask Obstacles{(1u << engine::DefaultLayer) | (1u << VehicleLayer)};
constexpr float Lift = 0.2f;

struct Box {
    Vector3 center, size, angles;
};

/// Rising from the ground, where its foot crosses x = 0 at the given z, toward z turned by the yaw; 0.5 m thick.
Box Slope(float degrees, float yaw, float foot, float length) {
    const Vector3 angles{-degrees, yaw, 0};
    const engine::Quaternion rotation = engine::FromEuler(angles);
    const Vector3 along = rotation * engine::WorldForward, up = rotation * engine::WorldUp;
    return {Vector3(0, 0, foot) + along * (length / 2) - up * 0.25f, {40, 0.5f, length}, angles};
}

/// A walker at the origin wants a body 2 m wide and 4 m long, along z, 8 m ahead of it; the ground's top is at y = 0.
class StandSearch : public test::PhysicsTest {
protected:
    StandSearch() {
        AddGround();
        engine::BoxCollider& body = AddBox("Body", {0, 0, 0}, {2, 1, 4});
        body.SetCenter({0, 0.5f, 0});
        body.Owner().SetLayer(VehicleLayer);
        body.Owner().AddComponent<engine::Rigidbody>();
    }

    static std::optional<Vector3> Stand(Vector3 walker) {
        return Logic::Global::FindStand(Find("Body"), {0, walker.y, 8}, Lift, walker, 40, Ground, Obstacles);
    }

    static std::optional<Vector3> StandAt(Vector3 walker) {
        return Logic::Global::StandAt(Find("Body"), {0, walker.y, 8}, Lift, walker, Ground, Obstacles);
    }
};

TEST_F(StandSearch, AStandIsOnTheWalkersLevelWhereTheWalkerCanWalkTo) {
    struct Case {
        std::string name;
        std::vector<Box> boxes;
        Vector3 walker;
        float height;             ///< Of the ground under the stand.
        float nearest, furthest;  ///< In z.
    };
    const float steepRamp = 2 / std::sin(50 * engine::RadiansPerDegree);  // up to 2 m
    const Case cases[] = {
        {"open ground", {}, {}, 0, 8, 8},
        {"an arch overhead", {{{0, 6.5f, 8}, {20, 1, 8}}}, {}, 0, 8, 8},
        {"an awning with room under it", {{{0, 1.6f, 8}, {20, 0.2f, 8}}}, {}, 0, 8, 8},
        {"a wall between", {{{0, 1.5f, 5}, {40, 3, 0.3f}}}, {}, 0, -10, 2.85f},
        {"a block ahead with a roof", {{{0, 1.5f, 10}, {40, 3, 10}}}, {}, 0, -10, 3},
        {"a crate ahead", {{{0, 0.5f, 8}, {1, 1, 1}}}, {}, 0, -10, 5.4f},
        {"a roof whose edge is ahead", {{{0, 1.5f, 0}, {40, 3, 10}}}, {0, 3, 0}, 3, -10, 3},
        {"a ledge a climb high", {{{0, 0.2f, 10}, {40, 0.4f, 10}}}, {}, 0.4f, 8, 8},
        {"a slope that the walker climbs and a vehicle slides down", {Slope(38, 0, 4, 20)}, {}, 0, -10, 2.5f},
        // Along x = 0 it rises by 0.42 m a stride, from z = 3 to the terrace's edge at z = 5.4 and y = 2.
        {"a slope steeper than the walker climbs, taken across, up to a terrace",
         {{{0, 1, 10.7f}, {40, 2, 10.6f}}, Slope(50, 45, 3, steepRamp)},
         {},
         0,
         -10,
         2.5f},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        std::vector<engine::SceneObject*> placed;
        for (const Box& box : test.boxes) {
            engine::BoxCollider& collider = AddBox("Obstacle", box.center, box.size);
            collider.GetTransform().SetRotation(engine::FromEuler(box.angles));
            placed.push_back(&collider.Owner());
        }
        const auto stand = Stand(test.walker);
        ASSERT_TRUE(stand);
        EXPECT_NEAR(stand->y, test.height + Lift, 1e-3f);
        EXPECT_GE(stand->z, test.nearest - 1e-3f);
        EXPECT_LE(stand->z, test.furthest + 1e-3f);
        for (engine::SceneObject* object : placed) object->SetActive(false);
    }
}

TEST_F(StandSearch, NoPlaceIsAStandForAWalkerShutInAPenTooSmallForTheBody) {
    for (const float side : {-1.5f, 1.5f}) {
        AddBox("Pen", {side, 1, 0}, {0.2f, 2, 3.2f});
        AddBox("Pen", {0, 1, side}, {3.2f, 2, 0.2f});
    }
    EXPECT_FALSE(Stand({}));
}

TEST_F(StandSearch, AWalkerOnAPostGetsTheBodyOnTheSurfaceNearestItsFootingThatHoldsAllOfIt) {
    struct Case {
        std::string name;
        Box box;
        float height;             ///< Of the surface under the stand.
        float nearest, furthest;  ///< In z.
    };
    // The walker stands on the top of a post 3 m high, from which no walk leads down.
    AddBox("Post", {0, 1.5f, 0}, {1, 3, 1});
    const Case cases[] = {
        {"a roof 2 m high", {{0, 1, 10}, {20, 2, 12}}, 2, 8, 8},
        {"a ledge 2 m high, too narrow for the body", {{0, 1, 8}, {20, 2, 1.5f}}, 0, -10, 5.25f},
        {"a canopy 7 m high", {{0, 7, 8}, {20, 0.2f, 10}}, 0, 8, 8},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        engine::BoxCollider& collider = AddBox("Obstacle", test.box.center, test.box.size);
        EXPECT_FALSE(Stand({0, 3, 0}));
        const auto stand = StandAt({0, 3, 0});
        ASSERT_TRUE(stand);
        EXPECT_NEAR(stand->y, test.height + Lift, 1e-3f);
        EXPECT_GE(stand->z, test.nearest - 1e-3f);
        EXPECT_LE(stand->z, test.furthest + 1e-3f);
        collider.Owner().SetActive(false);
    }
}

}
