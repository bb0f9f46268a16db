/*
 * Turns the fields of colliders into geometry for physics, and passes on their changes. A collider
 * owns a fixture while it is enabled; setters that alter its form go through Change, which marks
 * that fixture only if the value differs. Measure works the object's scale into the shape, and
 * gives nothing when the sizes describe none.
 */
#include "engine/physics/collider.h"

#include <glm/gtx/component_wise.hpp>

#include "engine/core/type_builder.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/simulation/simulation.h"

namespace engine {

using physics::Geometry;

void Collider::Describe(TypeBuilder<Collider>& type) {
    // Friction and bounciness are bound without a setter, so writing them marks no fixture as
    // changed.
    type.Field("isTrigger", &Collider::isTrigger, &Collider::SetTrigger)
        .Field("friction", &Collider::friction)
        .Field("bounciness", &Collider::bounciness)
        .Range(0, 1);
}

// Defined here because the unique_ptr needs the complete Fixture, which the header only declares.
Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::SetTrigger(bool value) {
    Change(isTrigger, value);
}

// The search starts at the collider's own object. A body that is disabled or inactive is passed
// over, and the search goes on above it.
Ref<Rigidbody> Collider::AttachedBody() const {
    for (Ref<SceneObject> object = Owner(); object; object = object->Parent()) {
        if (auto body = object->GetComponent<Rigidbody>(); body && body->IsActiveAndEnabled()) return body;
    }
    return nullptr;
}

Bounds Collider::WorldBounds() const {
    const Transform& transform = GetTransform();
    // Measure has already applied the scale, so the pose has a scale of 1, or it would count
    // twice. Without a shape, the bounds shrink to the object's position.
    const Geometry geometry = Measure(transform.WorldScale()).value_or(Geometry{});
    const Matrix pose = ComposeMatrix(transform.Position(), transform.Rotation(), Vector3(1));

    // Only the core inside the rounding turns with the pose. For a sphere of radius 2 the core is
    // a point, so the extents stay 2; turning its full box by 45 degrees would swell them to 2.83.
    const float rounding = geometry.kind == Geometry::Kind::Box ? 0 : geometry.extents.x;
    Bounds bounds = Bounds{geometry.center, geometry.extents - rounding}.Transformed(pose);
    bounds.extents += rounding;
    return bounds;
}

void Collider::OnEnable() {
    fixture = std::make_unique<physics::Fixture>(physics::Simulation::Current(), *this);
}

void Collider::OnDisable() {
    // The fixture is null by the time the contacts end, so a setter called from then on changes
    // its field alone.
    fixture.reset();
    physics::Simulation::Current().EndContactsOf(*this);
}

void Collider::MarkChanged() {
    if (fixture) fixture->MarkChanged();
}

// Null also for a kinematic body, which has no simulated counterpart.
physics::Body* Collider::MovingBody() const {
    const Ref<Rigidbody> body = AttachedBody();
    return body ? body->simulated.get() : nullptr;
}

void PrimitiveCollider::Describe(TypeBuilder<PrimitiveCollider>& type) {
    type.Base<Collider>().Field("center", &PrimitiveCollider::center, &PrimitiveCollider::SetCenter);
}

void PrimitiveCollider::SetCenter(Vector3 value) {
    if (guard.Finite("centre", value)) Change(center, value);
}

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
    type.Base<PrimitiveCollider>().Field("size", &BoxCollider::size, &BoxCollider::SetSize);
}

void BoxCollider::SetSize(Vector3 value) {
    if (Accepts(value)) Change(size, value);
}

std::optional<Geometry> BoxCollider::Measure(Vector3 scale) const {
    // A size that is not positive always fails Accepts; the call is made for the guard's sake, and
    // valid sizes skip it.
    if (glm::compMin(size) <= 0 && !Accepts(size)) return {};
    return Geometry{Geometry::Kind::Box, Center() * scale, glm::abs(size * scale) / 2.0f};
}

bool BoxCollider::Accepts(Vector3 newSize) const {
    return guard.Check("size", IsFinite(newSize) && glm::compMin(newSize) > 0, "finite and positive");
}

void SphereCollider::Describe(TypeBuilder<SphereCollider>& type) {
    type.Base<PrimitiveCollider>().Field("radius", &SphereCollider::radius, &SphereCollider::SetRadius);
}

void SphereCollider::SetRadius(float value) {
    if (guard.Positive("radius", value)) Change(radius, value);
}

std::optional<Geometry> SphereCollider::Measure(Vector3 scale) const {
    if (radius <= 0 && !guard.Positive("radius", radius)) return {};
    // Radius 0.5 under scale (1, -3, 2) gives 1.5.
    return Geometry{Geometry::Kind::Sphere, Center() * scale, Vector3(radius * glm::compMax(glm::abs(scale)))};
}

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& type) {
    type.Base<PrimitiveCollider>()
        .Field("radius", &CapsuleCollider::radius, &CapsuleCollider::SetRadius)
        .Field("height", &CapsuleCollider::height, &CapsuleCollider::SetHeight);
}

void CapsuleCollider::SetRadius(float value) {
    if (guard.Positive("radius", value)) Change(radius, value);
}

void CapsuleCollider::SetHeight(float value) {
    if (guard.Positive("height", value)) Change(height, value);
}

std::optional<Geometry> CapsuleCollider::Measure(Vector3 scale) const {
    if (radius <= 0 && !guard.Positive("radius", radius)) return {};
    const float across = radius * std::max(std::abs(scale.x), std::abs(scale.z));
    // Half the height is never less than the radius: height 1 with radius 1 gives 1 rather than
    // 0.5, a sphere. WorldBounds needs this, or its core would have a negative extent.
    const float along = std::max(height * std::abs(scale.y) / 2, across);
    return Geometry{Geometry::Kind::Capsule, Center() * scale, {across, along, across}};
}

}
