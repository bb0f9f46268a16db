#pragma once

#include <vector>

#include "engine/core/system.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/simulation/collision_space.h"
#include "engine/physics/simulation/contact_reporter.h"
#include "engine/physics/simulation/seam_filter.h"
#include "engine/physics/simulation/wheel_solver.h"

/// What lies behind the physics components. Nothing outside engine/physics includes this folder.
namespace engine::physics {

class Simulation final : public System {
public:
    static Simulation& Current();

    Simulation();

    PhysicsSettings& Settings() const { return *settings; }
    CollisionSpace& Space() { return space; }

    /// Takes in whatever was enabled, moved or changed since the last time.
    void CatchUp();
    void EndContactsOf(const Collider& collider) { reporter.EndPairsOf(collider); }

private:
    friend class Body;
    friend class Fixture;

    void OnFixedStep(float dt) override;

    void Accelerate(float dt);
    void ResolveContacts(float dt);
    void Move(float dt);

    Ref<PhysicsSettings> settings;
    CollisionSpace space;
    WheelSolver wheelSolver;
    SeamFilter seamFilter;
    ContactReporter reporter;

    std::vector<Body*> bodies;
    std::vector<Fixture*> triggers;
    std::vector<Body*> changedBodies;
    std::vector<Fixture*> changedFixtures;
    std::vector<btPersistentManifold*> awakeContacts;
    std::uint64_t lastSerial = 0;
    /// The transforms are being told what the bodies know already.
    bool isMovingTransforms = false;
};

}
