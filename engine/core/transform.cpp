/*
 * Stores a placement relative to the parent and derives the world values from it when they are
 * asked for. The setters turn world input into local values and pass through `Place`, which
 * refuses values that are not finite, remembers the placement from before a fixed step and marks
 * the subtree stale. `DrawnMatrix` uses that remembered placement to draw moves smoothly between
 * steps.
 */
#include "engine/core/transform.h"

#include "engine/core/scene_object.h"
#include "engine/core/type_builder.h"

namespace engine {

void Transform::Describe(TypeBuilder<Transform>& type) {
    type.Property("localPosition", &Transform::LocalPosition, &Transform::SetLocalPosition)
        .Property("localEulerAngles", &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles)
        .Property("localScale", &Transform::LocalScale, &Transform::SetLocalScale)
        .Property("position", &Transform::Position, &Transform::SetPosition)
        .Property("eulerAngles", &Transform::EulerAngles, &Transform::SetEulerAngles);
}

void Transform::SetLocalPosition(Vector3 value) {
    Place({value, local.rotation, local.scale});
    OnLocalPositionSet();
}

void Transform::SetLocalRotation(Quaternion value) {
    // A value that is not finite goes on as it is, for `Place` to refuse and log.
    Place({local.position, IsFinite(value) ? glm::normalize(value) : value, local.scale});
}

void Transform::SetLocalScale(Vector3 value) {
    Place({local.position, local.rotation, value});
}

void Transform::SetPosition(Vector3 value) {
    const Transform* parent = ParentTransform();
    SetLocalPosition(parent ? parent->PointToLocal(value) : value);
}

Quaternion Transform::Rotation() const {
    // Called for its side effect: it refreshes the cached rotation along with the matrix.
    WorldMatrix();
    return worldRotation;
}

void Transform::SetRotation(Quaternion value) {
    const Transform* parent = ParentTransform();
    // World rotation is the parent's times the local one, so the parent's is undone from the left.
    // The conjugate serves as the inverse because rotations are kept at unit length.
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * value : value);
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    if (const Transform* parent = ParentTransform()) {
        position = parent->PointToLocal(position);
        rotation = glm::conjugate(parent->Rotation()) * rotation;
    }
    // Both values go in through one `Place`, so watchers hear of one change and never see the new
    // position with the old rotation.
    Place({position, IsFinite(rotation) ? glm::normalize(rotation) : rotation, local.scale});
    OnLocalPositionSet();
}

Vector3 Transform::WorldScale() const {
    WorldMatrix();
    return worldScale;
}

const Matrix& Transform::WorldMatrix() const {
    if (std::exchange(isWorldStale, false)) {
        worldMatrix = ComposeMatrix(local.position, local.rotation, local.scale);
        worldRotation = local.rotation;
        worldScale = local.scale;
        if (const Transform* parent = ParentTransform()) {
            // This call must come first: it also refreshes the parent's rotation and scale, which
            // the next two lines read directly.
            worldMatrix = parent->WorldMatrix() * worldMatrix;
            worldRotation = parent->worldRotation * worldRotation;
            worldScale *= parent->worldScale;
        }
    }
    return worldMatrix;
}

Vector3 Transform::PointToLocal(Vector3 point) const {
    // The ancestors are undone first, from the root down, then this transform's own position,
    // rotation and scale. Unrotated at x = 1 with scale 2, a point at x = 5 becomes (5 - 1) / 2 =
    // 2. An axis scaled to 0 yields 0 instead of a division by zero.
    if (const Transform* parent = ParentTransform()) point = parent->PointToLocal(point);
    point = glm::conjugate(local.rotation) * (point - local.position);
    for (int axis = 0; axis < 3; ++axis) point[axis] = local.scale[axis] == 0 ? 0 : point[axis] / local.scale[axis];
    return point;
}

bool Transform::MovedInLastStep() const {
    return movedInStep != 0 && movedInStep == Time().StepCount();
}

Matrix Transform::DrawnMatrix() const {
    const Transform* moved = this;
    while (moved && !moved->MovedInLastStep()) moved = moved->ParentTransform();
    // Neither this transform nor an ancestor moved in the last step, so the cached matrix will do.
    if (!moved) return WorldMatrix();

    const float blend = Time().StepBlend();
    // Only a transform that moved itself is blended; one that is merely carried along uses its
    // current local values and gets the motion from its parent's matrix. Moving from x = 2 to x =
    // 4 at a blend of 0.5 draws it at x = 3.
    const Matrix matrix = moved != this ? ComposeMatrix(local.position, local.rotation, local.scale)
                                        : ComposeMatrix(Lerp(beforeStep.position, local.position, blend),
                                                        Slerp(beforeStep.rotation, local.rotation, blend),
                                                        Lerp(beforeStep.scale, local.scale, blend));
    const Transform* parent = ParentTransform();
    return parent ? parent->DrawnMatrix() * matrix : matrix;
}

const Transform* Transform::ParentTransform() const {
    const SceneObject* parent = Owner().parent;
    return parent ? &parent->GetTransform() : nullptr;
}

Ref<Transform> Transform::Parent() const {
    return const_cast<Transform*>(ParentTransform());
}

Transform& Transform::Root() const {
    return Owner().Root().GetTransform();
}

void Transform::Place(const Placement& placement) {
    if (!IsFinite(placement.position) || !IsFinite(placement.rotation) || !IsFinite(placement.scale)) {
        return LogError("\"{}\" was given a position, rotation or scale that is not finite.", Name());
    }
    if (placement.position == local.position && placement.rotation == local.rotation &&
        placement.scale == local.scale) {
        return;
    }

    // A move between the steps is a jump, and so is the placing of an object that is not in play yet.
    const Clock& clock = Time();
    const std::uint64_t step = clock.IsInFixedStep() && Owner().IsActiveInHierarchy() ? clock.StepCount() : 0;
    // Only the first move within a step saves the old placement: going from x = 0 to 1 and then 3
    // in one step keeps 0 as the start. Outside a step the mark becomes 0, which turns blending
    // off.
    if (std::exchange(movedInStep, step) != step) beforeStep = local;
    local = placement;
    Invalidate();
}

void Transform::Invalidate() {
    // Marked before the watchers are told, so one that reads the world values at once gets new
    // ones. Descendants follow because their cached values include this transform.
    isWorldStale = true;
    for (TransformWatcher* watcher : watchers) watcher->OnTransformChanged();
    for (const auto& child : Owner().Children()) child->GetTransform().Invalidate();
}

}
