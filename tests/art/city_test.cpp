/*
 * Checks the loaded city by casting rays and spheres against its colliders and by letting its
 * rigid bodies run. The fixture registers the types before it loads the scene that uses them.
 * GoogleTest builds the fixture anew for each test, so the scene is loaded again each time.
 */
#include <cmath>
#include <vector>

#include "app/registration.h"
#include "engine/core/transform.h"
#include "engine/physics/casts.h"
#include "engine/physics/rigidbody.h"
#include "tests/support/matchers.h"
#include "tests/support/world_test.h"

namespace {

using engine::Vector3;

/// Holds the shipped city to docs/city.md, on which the traffic and the scenarios build.
class CityTest : public test::WorldTest {
protected:
    CityTest() {
        app::RegisterAllTypes();
        LoadScene("city/town");
    }
};

TEST_F(CityTest, SurfacesLieWhereThePlanSays) {
    const struct {
        const char* name;
        Vector3 point;
        float slopeDegrees;
    } surfaces[] = {
        {"start", {0, 0, -12}, 0},
        {"street", {72, 0, 100}, 0},
        {"kerb", {79.175f, 0.05f, 100}, 21.8f},
        {"pavement", {82, 0.12f, 100}, 0},
        {"promenade", {20, 0.12f, -222}, 0},
        {"terrace", {-34, 4, -26}, 0},
        {"walkable slope", {-30, 2, -35.5f}, 20},
        {"steep slope", {-38, 2, -31.68f}, 50},
        {"small ramp", {46, 1, -50}, 11.3f},
        {"take-off ramp", {124, 3, -35}, 14},
        {"landing ramp", {156, 3, -35}, 14},
    };
    for (const auto& [name, point, slopeDegrees] : surfaces) {
        SCOPED_TRACE(name);
        // The ray comes down from a height of 100 and reports what it meets first, so something
        // built above a listed point fails the test too.
        const auto hit = engine::CastRay({point.x, 100, point.z}, {0, -1, 0}, 200);
        ASSERT_TRUE(hit);
        EXPECT_THAT(hit->point, test::IsNear(point, 0.02f));
        // The upright part of the normal is the cosine of the slope, whichever way the slope
        // faces: 20 degrees gives 0.940.
        EXPECT_NEAR(hit->normal.y, std::cos(glm::radians(slopeDegrees)), 0.005f);
    }
}

TEST_F(CityTest, EveryLaneIsClearAndEndsAtTheEdge) {
    constexpr float Radius = 1.2f;
    for (int line = -210; line <= 210; line += 70) {
        for (const float lane : {-6.75f, -2.25f, 2.25f, 6.75f}) {
            for (const Vector3& along : {Vector3(1, 0, 0), Vector3(-1, 0, 0), Vector3(0, 0, 1), Vector3(0, 0, -1)}) {
                const Vector3 start = Vector3(along.z, 0, along.x) * (line + lane) + Vector3(0, Radius + 0.05f, 0);
                EXPECT_FALSE(engine::CastSphere(start, Radius, along, 217)) << testing::PrintToString(start);

                // The wall is 227 from the middle. The sphere's 217 and its radius end 8.8 short
                // of that.
                const auto wall = engine::CastRay(start + Vector3(0, 300, 0), along, 400);
                ASSERT_TRUE(wall);
                EXPECT_NEAR(wall->distance, 227, 0.05f);
            }
        }
    }
}

TEST_F(CityTest, TheLowPassageLetsOnlyACroucherThrough) {
    // The sphere spans heights from 0.05 to 1.35, which leaves 0.05 below the ceiling at 1.4.
    EXPECT_FALSE(engine::CastSphere({24, 0.7f, -26}, 0.65f, {0, 0, 1}, 12));
    const auto ceiling = engine::CastRay({24, 0.5f, -20}, {0, 1, 0}, 5);
    ASSERT_TRUE(ceiling);
    EXPECT_NEAR(ceiling->point.y, 1.4f, 0.01f);
}

TEST_F(CityTest, LooseThingsStandUntilTheyAreHit) {
    const auto bodies = engine::FindAll<engine::Rigidbody>();
    // Without bodies the loop below would pass and check nothing.
    ASSERT_FALSE(bodies.empty());
    std::vector<Vector3> places;
    places.reserve(bodies.size());
    for (const auto& body : bodies) places.push_back(body->GetTransform().Position());

    RunSeconds(6);

    for (std::size_t i = 0; i < bodies.size(); ++i) {
        EXPECT_THAT(bodies[i]->GetTransform().Position(), test::IsNear(places[i], 0.06f));
        EXPECT_TRUE(bodies[i]->IsSleeping());
    }
}

}
