#pragma once

#include <memory>
#include <optional>

#include "engine/core/component.h"
#include "engine/physics/value_guard.h"

namespace engine {

class Mesh;
class Rigidbody;

namespace physics {

class Body;
class Fixture;

/// A collider's form along its object's axes, with the object's scale worked in.
struct Geometry {
    enum class Kind { Box, Sphere, Capsule, Hull, Triangles };

    Kind kind = Kind::Box;
    Vector3 center;
    Vector3 extents;  ///< Half the size of the box around it. For a mesh: the scale.
    const Mesh* mesh = nullptr;

    bool operator==(const Geometry&) const = default;
};

}

/// A solid, or a trigger volume. It belongs to the nearest body on its object or above it, and is fixed without one.
/// Sizes are in the object's local space.
class Collider : public Component {
public:
    static void Describe(TypeBuilder<Collider>& type);

    Collider();
    ~Collider() override;

    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool value);
    /// Two colliders rub with the geometric mean of their frictions, so 0 slides on anything.
    float Friction() const { return friction; }
    /// 0 to 1; the greater of the two counts.
    float Bounciness() const { return bounciness; }

    Ref<Rigidbody> AttachedBody() const;
    /// Also right for a collider that is disabled or part of a template.
    virtual Bounds WorldBounds() const;

protected:
    /// Nothing if the fields describe no shape.
    virtual std::optional<physics::Geometry> Measure(Vector3 scale) const = 0;

    template <class T>
    void Change(T& field, const T& value) {
        if (std::exchange(field, value) != value) MarkChanged();
    }

    mutable physics::ValueGuard guard{*this};

private:
    friend class Rigidbody;
    friend class physics::Fixture;

    void OnEnable() final;
    void OnDisable() final;
    void MarkChanged();
    /// The attached body, if physics moves it.
    physics::Body* MovingBody() const;

    bool isTrigger = false;
    float friction = 0.6f;
    float bounciness = 0;
    std::unique_ptr<physics::Fixture> fixture;  ///< Null while disabled.
};

/// What the box, the sphere and the capsule share.
class PrimitiveCollider : public Collider {
public:
    static void Describe(TypeBuilder<PrimitiveCollider>& type);

    Vector3 Center() const { return center; }
    void SetCenter(Vector3 value);

private:
    Vector3 center;
};

class BoxCollider final : public PrimitiveCollider {
public:
    static void Describe(TypeBuilder<BoxCollider>& type);

    Vector3 Size() const { return size; }
    void SetSize(Vector3 value);

private:
    std::optional<physics::Geometry> Measure(Vector3 scale) const override;
    bool Accepts(Vector3 newSize) const;

    Vector3 size{1};
};

/// Under uneven scale it follows the greatest.
class SphereCollider final : public PrimitiveCollider {
public:
    static void Describe(TypeBuilder<SphereCollider>& type);

    float Radius() const { return radius; }
    void SetRadius(float value);

private:
    std::optional<physics::Geometry> Measure(Vector3 scale) const override;

    float radius = 0.5f;
};

/// Stands along its object's y.
class CapsuleCollider final : public PrimitiveCollider {
public:
    static void Describe(TypeBuilder<CapsuleCollider>& type);

    float Radius() const { return radius; }
    void SetRadius(float value);
    /// From tip to tip. Below twice the radius it is a sphere.
    float Height() const { return height; }
    void SetHeight(float value);

private:
    std::optional<physics::Geometry> Measure(Vector3 scale) const override;

    float radius = 0.5f;
    float height = 2;
};

}
