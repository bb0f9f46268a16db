/*
 * Registers the physics types in one call; the abstract Collider and PrimitiveCollider are named
 * only as bases, in their subclasses' Describe.
 */
#include "engine/physics/registration.h"

#include "engine/core/type_builder.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"

namespace engine {

void RegisterPhysicsTypes() {
    RegisterTypes<PhysicsSettings, Rigidbody, BoxCollider, SphereCollider, CapsuleCollider, MeshCollider,
                  WheelCollider>();
}

}
