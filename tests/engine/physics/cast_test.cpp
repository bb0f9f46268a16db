/*
 * Checks what rays, swept spheres and overlap queries find among colliders placed at known
 * distances. Most checks come in pairs, one query that just reaches a shape and one that just
 * falls short, so that a small error in size, scale or direction fails one of the two. The queries
 * run straight after the scene is set up, without a step in between, so they have to see
 * transforms and settings as they are at that moment.
 */
#include "engine/assets/template.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/mesh.h"
#include "tests/engine/physics/physics_fixture.h"

namespace {

using namespace engine;
using test::IsNear;
using Casts = test::PhysicsTest;

TEST_F(Casts, FindEveryKindOfShapeFromOutsideOnly) {
    // Each has its top at y = 1 above its origin.
    Mesh roof({.vertices = {{-1, 0.5f, -1}, {0, 0.5f, 2}, {1, 0.5f, -1}}, .indices = {0, 1, 2}});
    Collider* shapes[] = {&Spawn<BoxCollider>(), &Spawn<SphereCollider>(), &Spawn<CapsuleCollider>(),
                          &Spawn<MeshCollider>()};
    First<CapsuleCollider>().SetRadius(0.2f);
    First<CapsuleCollider>().SetHeight(1);
    First<MeshCollider>().SetMesh(roof);

    Vector3 place;
    for (Collider* shape : shapes) {
        SCOPED_TRACE(SimpleTypeName(typeid(*shape)));
        // The first shape goes to x = 10, clear of the others still waiting at the origin.
        place.x += 10;
        shape->GetTransform().SetPosition(place);
        shape->GetTransform().SetLocalScale(Vector3(2));

        for (const float radius : {0.0f, 0.5f}) {
            // The direction has a length of 3, yet the distance is in metres: from 5 down to the
            // top at 1 is 4, and a sphere of radius 0.5 stops half a metre earlier, at 3.5.
            const auto hit = CastSphere(place + Vector3(0, 5, 0), radius, {0, -3, 0}, 10);
            ASSERT_TRUE(hit);
            EXPECT_EQ(hit->collider.Get(), shape);
            EXPECT_NEAR(hit->distance, 4 - radius, 1e-3f);
            EXPECT_THAT(hit->point, IsNear(place + WorldUp, 1e-3f));
            EXPECT_THAT(hit->normal, IsNear(WorldUp, 1e-3f));
            EXPECT_FALSE(CastSphere(place + Vector3(0, 5, 0), radius, -WorldUp, 3.9f - radius));
            // This one starts at 0.8, below the top and going up. For the mesh that means meeting
            // its only face from behind, which is no hit either.
            EXPECT_FALSE(CastSphere(place + Vector3(0, 0.8f, 0), radius, WorldUp, 10));
        }
        EXPECT_EQ(OverlapSphere(place + Vector3(0, 1.9f, 0), 1).Get(), shape);
        EXPECT_FALSE(OverlapSphere(place + Vector3(0, 2.1f, 0), 1));
        EXPECT_EQ(OverlapBox({place + Vector3(0, 1.9f, 0), Vector3(1)}).Get(), shape);
        EXPECT_FALSE(OverlapBox({place + Vector3(0, 2.1f, 0), Vector3(1)}));
    }
}

TEST_F(Casts, TakeTheNearestOfWhatTheyAreAskedFor) {
    AddBox("Hidden", {0, 0, 2}).Owner().SetLayer(IgnoreCastsLayer);
    AddBox("Trigger", {0, 0, 4}).SetTrigger(true);
    AddBox("Far", {0, 0, 8}).Owner().SetLayer(5);
    Rigidbody& crate = AddCrate({0, 0, 6});
    // The result is used without a check, so every call has to hit something. The four boxes stand
    // in line at z = 2, 4, 6 and 8, and each filter leaves a different one nearest.
    const auto nameOfHit = [](auto... filter) { return CastRay({}, WorldForward, 20, filter...)->collider->Name(); };

    EXPECT_EQ(nameOfHit(), "Trigger");
    EXPECT_EQ(nameOfHit(AllLayers), "Hidden");
    EXPECT_EQ(nameOfHit(LayerMask{1 << 5}), "Far");
    EXPECT_EQ(nameOfHit(DefaultCastLayers, Triggers::Ignore), "Crate");
    crate.GetTransform().SetPosition({5, 0, 6});
    EXPECT_EQ(nameOfHit(DefaultCastLayers, Triggers::Ignore), "Far");
    // A direction of zero length finds nothing.
    EXPECT_FALSE(CastRay({}, {}, 20));
}

TEST_F(Casts, ATurnedBoxReachesWhatLiesAlongItsLengthAndPassesOverItsOwnBody) {
    // A post 3 m east of a box that is 8 m long along z: the box reaches it only when turned to lie along x.
    AddBox("Post", {3, 0, 0});
    Rigidbody& car = AddCrate({0, 0, 0}, "Car");
    const Bounds box{{}, {0.5f, 0.5f, 4}};
    EXPECT_FALSE(OverlapBox(box, Quaternion{}, AllLayers, Triggers::Ignore, &car));
    EXPECT_EQ(OverlapBox(box, FromEuler({0, 90, 0}), AllLayers, Triggers::Ignore, &car)->Name(), "Post");
    // At 45 degrees the box passes the post with room to spare, but the upright box around it
    // would reach x = 3.18, beyond the post's face at 2.5. A test by bounds alone would fail here.
    EXPECT_FALSE(OverlapBox(box, FromEuler({0, 45, 0}), AllLayers, Triggers::Ignore, &car));

    // Its own collider, where it lies, is passed over; another body's is not.
    EXPECT_EQ(OverlapBox(box, Quaternion{}, AllLayers, Triggers::Ignore)->Name(), "Car");
    AddCrate({0, 0, 3}, "Other");
    EXPECT_EQ(OverlapBox(box, Quaternion{}, AllLayers, Triggers::Ignore, &car)->Name(), "Other");
}

TEST_F(Casts, ATemplatesColliderHasBoundsButIsNotThere) {
    WriteData("templates/post.json", R"({"name": "Post", "scale": 2, "rotation": [0, 0, 90],
        "components": [{"type": "CapsuleCollider", "height": 3, "center": [0, 1, 0]}]})");
    const Bounds bounds = Assets().Load<Template>("templates/post")->Root().GetComponent<Collider>()->WorldBounds();
    // The centre (0, 1, 0) is doubled to (0, 2, 0), and a quarter turn about z takes it to (-2, 0,
    // 0). Half the height, 1.5 * 2 = 3, then lies along x, and the radius gives 0.5 * 2 = 1 on the
    // other axes.
    EXPECT_THAT(bounds.center, IsNear(Vector3(-2, 0, 0), 1e-4f));
    EXPECT_THAT(bounds.extents, IsNear(Vector3(3, 1, 1), 1e-4f));
    EXPECT_FALSE(OverlapBox(bounds));
}

}
