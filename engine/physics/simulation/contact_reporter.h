#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/physics/contacts.h"
#include "engine/physics/simulation/collision_space.h"

namespace engine::physics {

/// Turns what touches in each step into enter, stay and exit calls. It follows only the pairs that someone listens to.
class ContactReporter {
public:
    /// Before the solver runs, so that the velocities are those of the impact.
    void NoteContact(const btPersistentManifold& manifold, float dt);
    void NoteOverlaps(const Fixture& trigger, const CollisionSpace& space);
    /// Makes the calls for what was noted since the last time.
    void Report();
    /// Makes the exit calls of all the collider's pairs.
    void EndPairsOf(const Collider& collider);

private:
    enum class Stage { Enter, Stay, Exit };

    struct Side {
        Ref<Collider> collider;
        Ref<Rigidbody> body;
    };

    struct Pair {
        std::tuple<std::uint64_t, std::uint64_t, bool> key;  ///< The two serials, lower first, and `isOverlap`.
        std::array<Side, 2> sides;
        bool isOverlap = false;
        Vector3 relativeVelocity;  ///< As the first side sees it, like the points.
        std::array<ContactPoint, MANIFOLD_CACHE_SIZE> points;
        std::size_t pointCount = 0;
        bool isOpen = false;  ///< It has entered and not exited.
    };

    static Pair MakePair(const Fixture& a, const Fixture& b, bool isOverlap);
    Pair* FindKnown(const Pair& pair);
    void Close(Pair& pair);
    static void Tell(const Pair& pair, Stage stage);

    std::vector<Pair> known;  ///< Of the step before, in order of key.
    std::vector<Pair> noted;
};

}
