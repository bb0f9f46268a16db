/*
 * Collects the touching pairs of a step and compares them with those of the step before.
 * NoteContact and NoteOverlaps fill one list, and Report matches it by key against the other,
 * makes the calls and swaps the two. A pair's open flag travels from the old entry to the new one,
 * so an old entry that is still open has parted. Listeners may disable colliders in the middle of
 * this, which is why flags change before calls are made.
 */
#include "engine/physics/simulation/contact_reporter.h"

#include <algorithm>

#include "engine/physics/physics_settings.h"
#include "engine/physics/simulation/shape_tests.h"

namespace engine::physics {

namespace {

/// Bullet keeps points for colliders that are still a little apart. They touch once the gap closes to this.
constexpr btScalar TouchingGap = 0.002;

template <class Listener>
bool IsHeard(const Fixture& fixture) {
    const Ref<Rigidbody>& body = fixture.AttachedBody();
    return fixture.collider.Owner().GetComponent<Listener>() || (body && body->Owner().GetComponent<Listener>());
}

// A body on the collider's own object is not notified twice. Its activity is checked only after
// the first call, which may have changed it.
template <class Listener, class Call>
void CallListeners(const Collider& collider, const Ref<Rigidbody>& body, Call call) {
    const SceneObject& object = collider.Owner();
    if (object.IsActiveInHierarchy()) object.Notify<Listener>(call);
    if (body && &body->Owner() != &object && body->Owner().IsActiveInHierarchy()) body->Owner().Notify<Listener>(call);
}

btVector3 VelocityOf(const Fixture& fixture) {
    return fixture.Carrier() ? fixture.Carrier()->getLinearVelocity() : btVector3(0, 0, 0);
}

// Includes the part that comes from spin, so a turning body can close in at a point while its
// centre stands still.
btVector3 VelocityAt(const Fixture& fixture, const btVector3& point) {
    const Body* body = fixture.Carrier();
    return body ? body->getVelocityInLocalPoint(point - body->getCenterOfMassPosition()) : btVector3(0, 0, 0);
}

}

ContactReporter::Pair ContactReporter::MakePair(const Fixture& a, const Fixture& b, bool isOverlap) {
    // Puts the lower serial first, so that serials 7 and 3 make the same key as 3 and 7, whichever
    // order Bullet reports.
    if (b.serial < a.serial) return MakePair(b, a, isOverlap);
    return {.key = {a.serial, b.serial, isOverlap},
            .sides = {Side{a.collider, a.AttachedBody()}, Side{b.collider, b.AttachedBody()}},
            .isOverlap = isOverlap};
}

// The manifold must hold at least one point, since the first one names the fixtures for all of
// them.
void ContactReporter::NoteContact(const btPersistentManifold& manifold, float dt) {
    const Fixture& a = FixtureAt(manifold, manifold.getContactPoint(0), 0);
    const Fixture& b = FixtureAt(manifold, manifold.getContactPoint(0), 1);
    if (!IsHeard<ContactListener>(a) && !IsHeard<ContactListener>(b)) return;

    Pair pair = MakePair(a, b, false);
    // Bullet's normal points from b towards a. When MakePair has swapped the sides, normals and
    // velocity are turned round to match.
    const btScalar sign = a.serial < b.serial ? 1 : -1;
    pair.relativeVelocity = FromBullet((VelocityOf(b) - VelocityOf(a)) * sign);
    // A known pair goes on touching for as long as Bullet keeps points for it, so a gap that
    // wavers around the limit does not cause a run of exits and enters.
    bool touches = FindKnown(pair) != nullptr;
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        const btVector3 middle = (point.m_positionWorldOnA + point.m_positionWorldOnB) / 2;
        const btScalar closing = (VelocityAt(b, middle) - VelocityAt(a, middle)).dot(point.m_normalWorldOnB);
        // Tests the gap expected at the end of the step: 0.01 apart, closing at 1 over 0.02 s,
        // gives -0.01 and counts as touching. Speed of separation is ignored.
        touches |= point.getDistance() - std::max<btScalar>(closing, 0) * dt <= TouchingGap;
        pair.points.at(pair.pointCount++) = {FromBullet(middle), FromBullet(point.m_normalWorldOnB * sign)};
    }
    if (!touches) return;

    noted.push_back(pair);
    // Asleep, they would be noted no more, and seem to have parted.
    for (Body* body : {a.Carrier(), b.Carrier()}) {
        if (body) body->Wake();
    }
}

void ContactReporter::NoteOverlaps(const Fixture& trigger, const CollisionSpace& space) {
    // The cast holds because Fixture::CatchUp turns the triangles of a trigger into a hull.
    const auto& shape = static_cast<const btConvexShape&>(trigger.Shape());
    const btTransform pose = trigger.Pose();
    const bool isHeard = IsHeard<TriggerListener>(trigger);
    space.VisitFixtures(Aabb::Of(shape, pose), [&](const Fixture& other) {
        if (other.AttachedBody() == trigger.AttachedBody()) return;  // The same body, or none on either side.
        // Two triggers would each find the other. Of serials 4 and 9, only 4 notes the pair.
        if (other.IsTrigger() && other.serial < trigger.serial) return;
        if (!PhysicsSettings::Current().LayersMeet(trigger.Layer(), other.Layer())) return;
        if ((isHeard || IsHeard<TriggerListener>(other)) && Overlaps(shape, pose, other)) {
            noted.push_back(MakePair(trigger, other, true));
        }
    });
}

// The exits come before any enter or stay. Sorting serves the reporting order and also FindKnown,
// which searches this list in the next step.
void ContactReporter::Report() {
    std::ranges::sort(noted, {}, &Pair::key);
    for (Pair& pair : noted) {
        if (Pair* before = FindKnown(pair)) pair.isOpen = std::exchange(before->isOpen, false);
    }

    for (Pair& pair : known) Close(pair);
    for (Pair& pair : noted) {
        // An earlier call may have disabled either of them.
        const auto isRunning = [](const Side& side) { return side.collider && side.collider->IsActiveAndEnabled(); };
        if (std::ranges::all_of(pair.sides, isRunning)) {
            // The flag is set before the call, so if the listener ends the collider's pairs, this
            // one still gets its exit.
            Tell(pair, std::exchange(pair.isOpen, true) ? Stage::Stay : Stage::Enter);
        }
    }
    std::swap(known, noted);
    noted.clear();
}

// Halfway through Report an open pair may be in either list. Nothing is erased here, only flags
// are cleared, so Report's loops stay valid when a listener's call leads here.
void ContactReporter::EndPairsOf(const Collider& collider) {
    for (auto* pairs : {&known, &noted}) {
        for (Pair& pair : *pairs) {
            if (pair.sides[0].collider.Get() == &collider || pair.sides[1].collider.Get() == &collider) Close(pair);
        }
    }
}

ContactReporter::Pair* ContactReporter::FindKnown(const Pair& pair) {
    const auto found = std::ranges::lower_bound(known, pair.key, {}, &Pair::key);
    return found != known.end() && found->key == pair.key ? &*found : nullptr;
}

// Clearing the flag first keeps a nested call from sending a second exit.
void ContactReporter::Close(Pair& pair) {
    if (std::exchange(pair.isOpen, false)) Tell(pair, Stage::Exit);
}

// The stage is used as an index, so both tables must follow the order of the enum. The points are
// copied because their normals are reversed for the second side: (0, 1, 0) becomes (0, -1, 0). The
// collision only views that copy, which is gone when this returns. An exit carries no points.
void ContactReporter::Tell(const Pair& pair, Stage stage) {
    static constexpr std::array ContactCalls{&ContactListener::OnContactEnter, &ContactListener::OnContactStay,
                                             &ContactListener::OnContactExit};
    static constexpr std::array TriggerCalls{&TriggerListener::OnTriggerEnter, &TriggerListener::OnTriggerStay,
                                             &TriggerListener::OnTriggerExit};
    const auto call = static_cast<std::size_t>(stage);

    auto points = pair.points;
    Vector3 relativeVelocity = pair.relativeVelocity;
    for (const std::size_t side : {0, 1}) {
        const Side& own = pair.sides[side];
        const Side& other = pair.sides[1 - side];
        if (pair.isOverlap) {
            CallListeners<TriggerListener>(*own.collider, own.body, [&](TriggerListener& listener) {
                (listener.*TriggerCalls[call])(*other.collider);
            });
            continue;
        }

        const Collision collision{own.collider, other.collider, other.body, relativeVelocity,
                                  std::span(points).first(stage == Stage::Exit ? 0 : pair.pointCount)};
        CallListeners<ContactListener>(*own.collider, own.body,
                                       [&](ContactListener& listener) { (listener.*ContactCalls[call])(collision); });
        relativeVelocity = -relativeVelocity;
        for (ContactPoint& point : points) point.normal = -point.normal;
    }
}

}
