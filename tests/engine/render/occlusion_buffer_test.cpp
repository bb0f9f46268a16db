/*
 * Puts boxes into an occlusion buffer and asks whether given bounds are hidden behind them. A
 * wrong "hidden" would make visible things vanish, while a wrong "visible" only costs drawing, so
 * the tests are strict about the first. Fixed cases cover edges, insides, the near clip and
 * numbers out of range; a random test then compares the answers with rays. A last test covers the
 * values that the occluder component accepts.
 */
#include <random>

#include <glm/ext/matrix_transform.hpp>

#include "engine/core/errors.h"
#include "engine/core/type_builder.h"
#include "engine/render/camera.h"
#include "engine/render/occluder.h"
#include "engine/render/occlusion_buffer.h"
#include "tests/support/world_test.h"

namespace engine {
namespace {

/// The camera stands at the origin and looks along +z, with a field of view of 60 degrees and a near clip of 0.3 m.
class OcclusionBufferTest : public test::WorldTest {
protected:
    OcclusionBufferTest() { Look(Vector3(0), Quaternion()); }

    // Begins the buffer anew, so boxes added before no longer count. The camera is needed only to
    // make the view and is destroyed at once, which lets a test call this many times.
    void Look(Vector3 eye, Quaternion turn) {
        Camera& camera = Spawn<Camera>("Camera");
        camera.GetTransform().SetPositionAndRotation(eye, turn);
        buffer.Begin(View(camera, {1280, 720}), 256);
        Destroy(camera.Owner());
    }

    // The matrix takes the cube from -1 to 1 to the box, hence the half size. RayMeetsBox relies
    // on the same cube.
    static Matrix Box(Vector3 center, Vector3 size, float turn = 0) {
        return glm::scale(glm::rotate(glm::translate(Matrix(1), center), turn * RadiansPerDegree, WorldUp), size / 2.f);
    }

    OcclusionBuffer buffer;
};

TEST_F(OcclusionBufferTest, HidesOnlyWhatLiesWhollyBehindABox) {
    buffer.AddBox(Box({0, 0, 20}, {10, 10, 2}));
    struct Case {
        const char* what;
        Bounds bounds;
        bool isHidden;
    };
    // Bounds are a centre and half sizes, while the box has full sizes and so spans z from 19 to
    // 21 and 5 m to each side. At z = 37 it covers 5 / 19 * 37, about 9.7 m to each side, which is
    // why a half width of 12 shows.
    const Case cases[] = {
        {"straight behind", {{0, 0, 40}, {3, 3, 3}}, true},
        {"just behind its back face", {{0, 0, 21.2f}, {4.9f, 4.9f, 0.1f}}, true},
        {"behind, but reaching past its edge", {{0, 0, 40}, {12, 3, 3}}, false},
        {"behind and off to the side", {{30, 0, 40}, {3, 3, 3}}, false},
        {"in front of it", {{0, 0, 10}, {1, 1, 1}}, false},
        {"reaching out in front of it", {{0, 0, 28}, {1, 1, 10}}, false},
        {"around it, as a batch holds its own walls", {{0, 0, 20}, {6, 6, 2}}, false},
        {"behind the eye", {{0, 0, -40}, {3, 3, 3}}, false},
    };
    for (const Case& entry : cases) EXPECT_EQ(buffer.Hides(entry.bounds), entry.isHidden) << entry.what;
}

TEST_F(OcclusionBufferTest, BoxesTogetherHideWhatNeitherHidesAlone) {
    const Bounds behindBoth{{0, 0, 60}, {8, 3, 3}};
    buffer.AddBox(Box({-5, 0, 20}, {10, 10, 10}));
    EXPECT_FALSE(buffer.Hides(behindBoth));
    buffer.AddBox(Box({5, 0, 20}, {10, 10, 10}));
    // The boxes meet at x = 0, in the middle of the bounds. A gap left along that seam would make
    // this fail.
    EXPECT_TRUE(buffer.Hides(behindBoth));
}

TEST_F(OcclusionBufferTest, ABoxTooLargeOrNotFiniteHidesNothingAndBreaksNothing) {
    buffer.AddBox(Box({0, 0, 20}, {NAN, 10, 10}));
    // Close to the largest float, about 3.4e38, so that arithmetic on its corners can overflow.
    buffer.AddBox(Box({0, 0, 20}, {3e38f, 3e38f, 3e38f}));
    EXPECT_FALSE(buffer.Hides({{0, 0, 40}, {1, 1, 1}}));
    // Finite, but squares of such numbers overflow, and the depth of 1e6 is lost beside 1e30. It
    // lies far beyond the bounds and so cannot hide them.
    buffer.AddBox(Box({0, 0, 1e30f}, {1e31f, 1e31f, 1e6f}));
    EXPECT_FALSE(buffer.Hides({{0, 0, 40}, {1, 1, 1}}));
    EXPECT_FALSE(buffer.Hides({{NAN, 0, 40}, {1, 1, 1}}));
}

TEST_F(OcclusionBufferTest, ATurnedBoxHidesWhatLiesBehindIt) {
    buffer.AddBox(Box({0, 0, 20}, {14, 10, 14}, 45));
    EXPECT_TRUE(buffer.Hides({{0, 0, 50}, {4, 3, 4}}));
    // The turned box reaches 7 * sqrt(2), about 9.9 m, to each side at z = 20, so about 17 m at z
    // = 35: less than 20.
    EXPECT_FALSE(buffer.Hides({{0, 0, 35}, {20, 3, 3}}));
}

TEST_F(OcclusionBufferTest, HidesNothingFromInsideABoxOrWhereTheNearClipCutsIt) {
    buffer.AddBox(Box({0, 0, 0}, {10, 10, 10}));
    EXPECT_FALSE(buffer.Hides({{0, 0, 40}, {1, 1, 1}}));

    // Its face stands 0.1 m before the eye, nearer than the near clip: that face is not drawn, and its inside is not.
    buffer.AddBox(Box({0, 0, 5.1f}, {10, 10, 10}));
    EXPECT_FALSE(buffer.Hides({{0, 0, 40}, {1, 1, 1}}));
}

/// Whether the ray from the eye meets the box beyond the near clip and before the point, or at it.
bool RayMeetsBox(Vector3 eye, Vector3 forward, Vector3 point, const Matrix& box, float nearClip) {
    const Matrix toBox = glm::inverse(box);
    const Vector3 from = toBox * Vector4(eye, 1);
    const Vector3 to = toBox * Vector4(point, 1);
    float enter = 0, leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        const float along = to[axis] - from[axis];
        // The ray runs along this pair of faces: it is between them all the way or never, and
        // dividing by the tiny difference would give nothing useful.
        if (std::abs(along) < 1e-9f) {
            if (std::abs(from[axis]) > 1) return false;
            continue;
        }
        float a = (-1 - from[axis]) / along, b = (1 - from[axis]) / along;
        if (a > b) std::swap(a, b);
        enter = std::max(enter, a);
        leave = std::min(leave, b);
    }
    // With the eye inside the box enter stays 0, which fails the near clip. For a box from z = 19
    // to 21 and a point straight ahead at 40, enter is 0.475 and leave 0.525, so the ray meets it
    // at a depth of 19.
    return enter < leave && enter < 1 && glm::dot((point - eye) * enter, forward) >= nearClip;
}

TEST_F(OcclusionBufferTest, WhatItHidesIsHiddenAlongEveryRay) {
    std::mt19937 random(7);
    const auto uniform = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
    int hidden = 0;
    for (int trial = 0; trial < 300; ++trial) {
        const Vector3 eye(uniform(-5, 5), uniform(0, 3), uniform(-5, 5));
        const Quaternion turn = AngleAxis(uniform(-30, 30), WorldUp) * AngleAxis(uniform(-15, 15), WorldRight);
        Look(eye, turn);
        std::vector<Matrix> boxes;
        for (int count = 0; count < 3; ++count) {
            boxes.push_back(Box(eye + turn * Vector3(uniform(-15, 15), uniform(-5, 5), uniform(2, 30)),
                                {uniform(1, 20), uniform(1, 20), uniform(0.5f, 20)}, uniform(0, 90)));
            buffer.AddBox(boxes.back());
        }
        const Bounds bounds{eye + turn * Vector3(uniform(-20, 20), uniform(-8, 8), uniform(5, 60)),
                            {uniform(0.2f, 6), uniform(0.2f, 6), uniform(0.2f, 6)}};
        // Bounds that are called visible are not checked: the buffer may err on that side.
        if (!buffer.Hides(bounds)) continue;
        ++hidden;
        for (int sample = 0; sample < 200; ++sample) {
            const Vector3 point =
                bounds.center + bounds.extents * Vector3(uniform(-1, 1), uniform(-1, 1), uniform(-1, 1));
            EXPECT_TRUE(std::ranges::any_of(
                boxes, [&](const Matrix& box) { return RayMeetsBox(eye, turn * WorldForward, point, box, 0.3f); }))
                << "trial " << trial;
        }
    }
    // Without this the test would also pass if the buffer never hid anything.
    EXPECT_GT(hidden, 20);
}

}
}

namespace engine {
namespace {

using OccluderTest = test::WorldTest;

TEST_F(OccluderTest, RefusesASizeThatIsNotFiniteOrIsNegative) {
    RegisterTypes<Occluder>();
    Occluder& occluder = Spawn<Occluder>();
    occluder.SetSize({4, 2, 0});
    EXPECT_THROW(occluder.SetSize({1, -1, 1}), ArgumentError);
    EXPECT_THROW(occluder.SetSize({1, INFINITY, 1}), ArgumentError);
    EXPECT_THROW(occluder.SetCenter({NAN, 0, 0}), ArgumentError);
    // A side of zero is accepted, and the refused calls have left the size as it was.
    EXPECT_EQ(occluder.Size(), Vector3(4, 2, 0));
}

}
}
