#pragma once

#include <memory>
#include <span>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/simulation/body.h"

namespace engine::physics {

/// Bullet's world, with its step taken apart. Only moving bodies are members of it. Colliders that stand alone are in
/// its broad phase and nowhere else, since Bullet walks all its members several times a step.
class CollisionSpace {
public:
    CollisionSpace();

    void Add(Body& body);
    void Remove(Body& body);
    void RefreshBounds(btCollisionObject& object) { world.updateSingleAabb(&object); }

    std::unique_ptr<btCollisionObject> AddLone(btCollisionShape& shape, const btTransform& pose, bool isTrigger);
    void RemoveLone(btCollisionObject& object);
    void Move(btCollisionObject& object, const btTransform& pose);

    /// Where the colliders touch now. The manifolds of sleeping bodies are among them.
    std::span<btPersistentManifold* const> FindContacts();
    void SolveContacts(float dt, int iterations);
    void PutRestingBodiesToSleep(float dt) { world.updateActivationState(dt); }

    /// Calls the visitor with every fixture that may reach into the region. It must not add or remove any.
    template <class Visitor>
    void VisitFixtures(const Aabb& region, Visitor visitor) const {
        VisitObjects(region, [&](btCollisionObject& object) {
            if (const Body* body = Body::Of(object)) {
                for (Fixture* fixture : body->Fixtures()) visitor(*fixture);
            } else {
                visitor(*Fixture::Of(*object.getCollisionShape()));
            }
        });
    }

private:
    struct OpenWorld final : btDiscreteDynamicsWorld {
        using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
        using btDiscreteDynamicsWorld::calculateSimulationIslands;
        using btDiscreteDynamicsWorld::updateActivationState;
    };

    template <class Visitor>
    void VisitObjects(const Aabb& region, Visitor visitor) const {
        const btDbvtVolume volume = btDbvtVolume::FromMM(region.min, region.max);
        for (const btDbvt& tree : broadphase.m_sets) {
            if (tree.m_root) Descend(*tree.m_root, volume, visitor);
        }
    }

    template <class Visitor>
    static void Descend(const btDbvtNode& node, const btDbvtVolume& volume, Visitor& visitor) {
        if (!Intersect(node.volume, volume)) return;
        if (node.isleaf()) {
            visitor(*static_cast<btCollisionObject*>(static_cast<btDbvtProxy*>(node.data)->m_clientObject));
        } else {
            Descend(*node.childs[0], volume, visitor);
            Descend(*node.childs[1], volume, visitor);
        }
    }

    void WakeNeighbours(const btCollisionObject& object) const;

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    OpenWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

/// The fixture on one side, 0 or 1, of a contact.
Fixture& FixtureAt(const btPersistentManifold& manifold, const btManifoldPoint& point, int side);

}
