/*
 * Gives the physics tests a world with the physics types registered, and short ways to place
 * boxes, ground and crates in it.
 */
#pragma once

#include "engine/physics/casts.h"
#include "engine/physics/contacts.h"
#include "engine/physics/registration.h"
#include "tests/support/world_test.h"

namespace test {

class PhysicsTest : public WorldTest {
protected:
    using Vector3 = engine::Vector3;

    // Expected speeds are worked out with this, so it has to match the step that the world runs.
    static constexpr float Step = 0.02f;

    PhysicsTest() { engine::RegisterPhysicsTypes(); }

    static engine::BoxCollider& AddBox(std::string name, Vector3 position, Vector3 size = Vector3(1)) {
        auto& box = Spawn<engine::BoxCollider>(std::move(name));
        box.GetTransform().SetPosition(position);
        box.SetSize(size);
        return box;
    }

    /// Its top is at y = 0.
    static engine::BoxCollider& AddGround() { return AddBox("Ground", {0, -0.5f, 0}, {8000, 1, 8000}); }

    static engine::Rigidbody& AddCrate(Vector3 position, std::string name = "Crate") {
        return AddBox(std::move(name), position).Owner().AddComponent<engine::Rigidbody>();
    }
};

MATCHER_P2(IsNear, expected, tolerance, "") {
    *result_listener << fmt::format("({}, {}, {})", arg.x, arg.y, arg.z);
    // The tolerance is a distance, not a limit for each axis. A NaN in either vector fails, as it
    // compares false.
    return glm::distance(arg, expected) <= tolerance;
}

}
