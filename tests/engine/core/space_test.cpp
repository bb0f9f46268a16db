/*
 * Exercises the core math and small helpers: rotations, the transform hierarchy, key curves,
 * number text and object pools. The plain tests call functions directly, while the transform tests
 * create objects in a world and advance it by frames. Vectors are compared with a tolerance, since
 * rotations leave rounding errors.
 */
#include "engine/core/curve.h"
#include "engine/core/number_text.h"
#include "engine/core/object_pool.h"
#include "tests/support/matchers.h"
#include "tests/support/world_test.h"

namespace engine {
namespace {

using test::IsNear;

TEST(Rotations, FollowTheLeftHandedConventions) {
    EXPECT_THAT(FromEuler({0, 90, 0}) * WorldForward, IsNear(WorldRight));
    EXPECT_THAT(FromEuler({90, 0, 0}) * WorldForward, IsNear(-WorldUp));
    EXPECT_THAT(FromEuler({0, 0, 90}) * -WorldRight, IsNear(-WorldUp));
    // The z turn takes right to up, the x turn takes up to forward, and the y turn takes forward
    // back to right.
    EXPECT_THAT(FromEuler({90, 90, 90}) * WorldRight, IsNear(WorldRight));  // Only z, then x, then y gives this.

    // Angles come back between 0 and 360, so -20 reads as 340 and -100 as 260.
    EXPECT_THAT(ToEuler(FromEuler({-20, -100, 35})), IsNear({340, 260, 35}));
    // At a pitch of 90 the y and z turns share an axis, so many triples give this rotation; the
    // one with z at 0 is expected, with a looser tolerance.
    EXPECT_THAT(ToEuler(FromEuler({90, 30, 0})), IsNear({90, 30, 0}, 0.1f));
    EXPECT_THAT(ToEuler(LookRotation({-1, 0, 0})), IsNear({0, 270, 0}));
    EXPECT_THAT(LookRotation(WorldUp) * WorldForward, IsNear(WorldUp));
    // The blend takes the short way of 20 degrees across the seam and does not wrap, hence 360 and
    // not 0.
    EXPECT_FLOAT_EQ(LerpAngle(350, 10, 0.5f), 360);
}

using TransformTest = test::WorldTest;

TEST_F(TransformTest, ChildrenFollowAndReparentingKeepsTheWorldPlacement) {
    Transform& parent = CreateObject("Parent").GetTransform();
    Transform& child = CreateObject("Child", parent.Owner()).GetTransform();
    child.SetLocalPosition({0, 0, 1});
    EXPECT_THAT(child.Position(), IsNear({0, 0, 1}));

    parent.SetPositionAndRotation({10, 0, 0}, FromEuler({0, 90, 0}));
    parent.SetLocalScale(Vector3(2));
    // The offset (0, 0, 1) is doubled, turned to (2, 0, 0) and added to the parent's 10.
    EXPECT_THAT(child.Position(), IsNear({12, 0, 0}));
    EXPECT_THAT(child.PointToLocal({14, 0, 0}), IsNear({0, 0, 1}));

    child.Owner().SetParent(nullptr);
    EXPECT_THAT(child.LocalPosition(), IsNear({12, 0, 0}));
    EXPECT_THAT(child.LocalScale(), IsNear(Vector3(2)));
    EXPECT_THAT(child.Forward(), IsNear(WorldRight));

    child.SetPosition({NAN, 0, 0});
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
    EXPECT_THAT(child.Position(), IsNear({12, 0, 0}));
    // An object under its own child would close a loop in the hierarchy.
    EXPECT_THROW(parent.Owner().SetParent(CreateObject("Below", parent.Owner())), ArgumentError);
}

class Mover final : public Component {
    void OnFixedStep(float dt) override { GetTransform().SetPosition(GetTransform().Position() + WorldRight * dt); }
};

TEST_F(TransformTest, WhatMovesInFixedStepsIsDrawnEvenlyButAJumpIsNotBlended) {
    Transform& mover = Spawn<Mover>().GetTransform();
    const Transform& rider = CreateObject("Rider", mover.Owner()).GetTransform();
    RunFrames(3);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = rider.DrawnMatrix()[3].x;
        RunFrames();
        EXPECT_NEAR(rider.DrawnMatrix()[3].x - before, FrameSeconds, 1e-5);
    }
    mover.SetPosition({50, 0, 0});
    // No frame runs in between, so a blended jump would show a value short of 50.
    EXPECT_EQ(rider.DrawnMatrix()[3].x, 50);
}

TEST(Curves, BlendBetweenKeysAndHoldTheirEnds) {
    const Curve flatEnds{{{0, 0}, {2, 1}}};
    // A quarter of the way, the smooth blend gives 3 · 0.25² - 2 · 0.25³ = 0.15625.
    EXPECT_FLOAT_EQ(flatEnds.Evaluate(0.5f), 0.15625f);
    EXPECT_EQ(flatEnds.Evaluate(-1), 0);
    EXPECT_EQ(flatEnds.Evaluate(9), 1);
    EXPECT_FLOAT_EQ(Curve::Linear(0, 0, 2, 1).Evaluate(0.5f), 0.25f);
    // Two keys share the time 1 and the last is out of order; a division by the zero span would
    // not be finite.
    EXPECT_TRUE(std::isfinite(Curve{{{0, 0}, {1, 1}, {1, 2}, {0.5f, 3}}}.Evaluate(1)));
}

TEST(Numbers, RoundHalvesToEvenAndParseOnlyWholeFiniteTexts) {
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
    EXPECT_EQ(ParseNumber(" -1.5e1 "), -15);
    EXPECT_EQ(ParseNumber("۱۲٫۵"), 12.5f);
    for (const char* text : {"", " ", "+", "1x", "1 2", "nan", "inf", "1e99", "+-1"}) {
        EXPECT_FALSE(ParseNumber(text)) << text;
    }
}

TEST(Pools, ReuseItemsUpToTheirSize) {
    int made = 0;
    std::vector<int> destroyed;
    ObjectPool<int> pool({.create = [&] { return ++made; }, .onDestroy = [&](int item) { destroyed.push_back(item); }},
                         1, 1);
    const int first = pool.Get();
    const int second = pool.Get();
    pool.Release(first);
    pool.Release(second);
    // There is room for one idle item: the first fills it, so the second is destroyed on release.
    EXPECT_THAT(destroyed, testing::ElementsAre(second));
    EXPECT_EQ(pool.Get(), first);
}

}
}
