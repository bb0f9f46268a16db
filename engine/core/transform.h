#pragma once

#include <vector>

#include "engine/core/component.h"

namespace engine {

/// Hears that a transform, or one above it, has moved, turned, been scaled or been given another parent.
class TransformWatcher {
public:
    /// Only note it here: the change may still be under way.
    virtual void OnTransformChanged() = 0;

protected:
    ~TransformWatcher() = default;
};

/// Where a scene object is. Every object has exactly one. A value that is not finite is refused with an error.
class Transform : public Component {
public:
    static void Describe(TypeBuilder<Transform>& type);

    Vector3 LocalPosition() const { return local.position; }
    void SetLocalPosition(Vector3 value);
    Quaternion LocalRotation() const { return local.rotation; }
    void SetLocalRotation(Quaternion value);
    Vector3 LocalEulerAngles() const { return ToEuler(local.rotation); }
    void SetLocalEulerAngles(Vector3 value) { SetLocalRotation(FromEuler(value)); }
    Vector3 LocalScale() const { return local.scale; }
    void SetLocalScale(Vector3 value);

    Vector3 Position() const { return WorldMatrix()[3]; }
    void SetPosition(Vector3 value);
    Quaternion Rotation() const;
    void SetRotation(Quaternion value);
    Vector3 EulerAngles() const { return ToEuler(Rotation()); }
    void SetEulerAngles(Vector3 value) { SetRotation(FromEuler(value)); }
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);
    /// The product of the scales from the root down; exact unless a turned child hangs under uneven scale.
    Vector3 WorldScale() const;

    Vector3 Forward() const { return Rotation() * WorldForward; }
    Vector3 Right() const { return Rotation() * WorldRight; }
    Vector3 Up() const { return Rotation() * WorldUp; }

    const Matrix& WorldMatrix() const;
    Vector3 PointToWorld(Vector3 point) const { return WorldMatrix() * Vector4(point, 1); }
    /// An axis of scale 0 gives 0.
    Vector3 PointToLocal(Vector3 point) const;
    Vector3 DirectionToWorld(Vector3 direction) const { return Rotation() * direction; }
    Vector3 DirectionToLocal(Vector3 direction) const { return glm::conjugate(Rotation()) * direction; }

    /// The world matrix to draw with: whatever moved in the last fixed step is shown between its last two poses.
    Matrix DrawnMatrix() const;

    Ref<Transform> Parent() const;
    Transform& Root() const;

    void AddWatcher(TransformWatcher& watcher) { watchers.push_back(&watcher); }
    void RemoveWatcher(TransformWatcher& watcher) { std::erase(watchers, &watcher); }

protected:
    /// The local position was written, directly or through the world position.
    virtual void OnLocalPositionSet() {}
    /// This object got another parent or another place among its siblings, or its list of children changed.
    virtual void OnHierarchyChanged() {}

private:
    friend class SceneObject;

    struct Placement {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale{1};
    };

    const Transform* ParentTransform() const;
    void Place(const Placement& placement);
    void Invalidate();
    bool MovedInLastStep() const;

    Placement local;
    Placement beforeStep;
    std::uint64_t movedInStep = 0;  ///< The fixed step that `beforeStep` belongs to; 0 for none.

    mutable Matrix worldMatrix;
    mutable Quaternion worldRotation;
    mutable Vector3 worldScale;
    mutable bool isWorldStale = true;
    std::vector<TransformWatcher*> watchers;
};

}
