/*
 * Runs the fixed physics step: take in changes, accelerate bodies and solve their wheels, resolve
 * contacts, move the bodies, then report contacts and overlaps. The stages work on the same bodies
 * and collision space, so their order matters. Changes are taken in again after the move, before
 * the triggers look for overlaps.
 */
#include "engine/physics/simulation/simulation.h"

#include "engine/assets/asset_store.h"
#include "engine/core/world.h"
#include "engine/physics/simulation/fast_motion.h"

namespace engine::physics {

namespace {

void MixMaterials(btPersistentManifold& manifold) {
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        btManifoldPoint& point = manifold.getContactPoint(i);
        const Collider& a = FixtureAt(manifold, point, 0).collider;
        const Collider& b = FixtureAt(manifold, point, 1).collider;
        // The geometric mean: 0.4 and 0.9 give 0.6. The floor of 0 keeps a single negative
        // friction from making the root NaN.
        point.m_combinedFriction = std::sqrt(std::max(a.Friction() * b.Friction(), 0.0f));
        point.m_combinedRestitution = Clamp01(std::max(a.Bounciness(), b.Bounciness()));
    }
}

}

Simulation& Simulation::Current() {
    return Use<Simulation>();
}

Simulation::Simulation() : settings(Assets().Load<PhysicsSettings>("physics")) {}

void Simulation::CatchUp() {
    // Fixtures first: they are what a body is assembled from.
    for (Fixture* fixture : changedFixtures) fixture->CatchUp();
    // Catching up must not add to the list being walked: growth could invalidate the loop, and
    // this would drop the new entry.
    changedFixtures.clear();
    for (Body* body : changedBodies) body->CatchUp();
    changedBodies.clear();
}

void Simulation::OnFixedStep(float dt) {
    CatchUp();
    Accelerate(dt);
    ResolveContacts(dt);
    Move(dt);

    CatchUp();
    for (const Fixture* trigger : triggers) reporter.NoteOverlaps(*trigger, space);
    reporter.Report();
}

void Simulation::Accelerate(float dt) {
    for (Body* body : bodies) {
        if (!body->isActive()) continue;
        body->Accelerate(dt);
        if (!body->Wheels().empty()) wheelSolver.Carry(*body, space, dt);
    }
}

void Simulation::ResolveContacts(float dt) {
    awakeContacts.clear();
    for (btPersistentManifold* manifold : space.FindContacts()) {
        if (manifold->getNumContacts() > 0 && (manifold->getBody0()->isActive() || manifold->getBody1()->isActive())) {
            awakeContacts.push_back(manifold);
        }
    }

    seamFilter.DropHiddenEdges(awakeContacts);
    for (btPersistentManifold* manifold : awakeContacts) {
        MixMaterials(*manifold);
        // The filter may have emptied the manifold since it was picked.
        if (manifold->getNumContacts() > 0) reporter.NoteContact(*manifold, dt);
    }
    // Both counts go into one solver run: 6 and 1 make 7, and the sum is at least 1.
    space.SolveContacts(dt, std::max(settings->solverIterations, 1) + std::max(settings->solverVelocityIterations, 0));
}

void Simulation::Move(float dt) {
    // All are measured before any moves, so that two fast bodies see each other where they both were.
    for (Body* body : bodies) {
        if (body->isActive()) body->freeMotion = FreeShareOfMotion(*body, dt, space);
    }

    isMovingTransforms = true;
    // A free share of 0.25 turns a step of 0.02 s into 0.005 s of motion.
    for (Body* body : bodies) body->isActive() ? body->Advance(dt * body->freeMotion) : body->Settle();
    isMovingTransforms = false;
    space.PutRestingBodiesToSleep(dt);
}

}
