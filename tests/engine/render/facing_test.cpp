#include <random>

#include <gtest/gtest.h>

#include "engine/render/gl/merged_mesh.h"

namespace engine::gl {
namespace {

/// A triangle shows its front to an eye on the side where its corners turn clockwise.
bool ShowsFront(Vector3 eye, Vector3 a, Vector3 b, Vector3 c) {
    return glm::dot(glm::cross(b - a, c - a), eye - a) > 0;
}

TEST(FacingTest, NoTriangleThatShowsItsFrontIsLeftOut) {
    std::mt19937 random(11);
    const auto uniform = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
    std::vector<Vector3> positions;
    std::vector<GLuint> indices;
    // Walls along the axes as a turned building has them, a few that lean a little, and some at any angle.
    for (int triangle = 0; triangle < 600; ++triangle) {
        const int axis = triangle % 3;
        const Vector3 base(uniform(-50, 50), uniform(0, 30), uniform(-50, 50));
        Vector3 along(0), across(0);
        along[(axis + 1) % 3] = uniform(-8, 8);
        across[(axis + 2) % 3] = uniform(-8, 8);
        const float lean = triangle % 5 == 0 ? uniform(-0.02f, 0.02f) : triangle % 7 == 0 ? uniform(-1, 1) : 1e-7f;
        along[axis] = lean * along[(axis + 1) % 3];
        const auto first = static_cast<GLuint>(positions.size());
        positions.insert(positions.end(), {base, base + along, base + across});
        indices.insert(indices.end(), {first, first + 1, first + 2});
    }
    const std::vector<GLuint> before = indices;
    const std::vector<Facing> facings = SortByFacing(positions, indices);

    std::vector<GLuint> sortedBefore = before, sortedAfter = indices;
    std::ranges::sort(sortedBefore);
    std::ranges::sort(sortedAfter);
    ASSERT_EQ(sortedAfter, sortedBefore);
    ASSERT_GT(facings.size(), 4U);

    int leftOut = 0;
    for (int trial = 0; trial < 300; ++trial) {
        const Vector3 eye(uniform(-200, 200), uniform(-5, 60), uniform(-200, 200));
        for (const Facing& facing : facings) {
            const bool mayFace = facing.MayFace(eye);
            for (std::size_t first = facing.indices.first; first < facing.indices.first + facing.indices.count;
                 first += 3) {
                const bool shows = ShowsFront(eye, positions[indices[first]], positions[indices[first + 1]],
                                              positions[indices[first + 2]]);
                EXPECT_TRUE(mayFace || !shows) << "trial " << trial << ", axis " << facing.axis;
                leftOut += mayFace ? 0 : 1;
            }
        }
    }
    // About half of those along the axes face away from any eye.
    EXPECT_GT(leftOut, 300 * 600 / 4);
}

}
}
