#pragma once

#include <optional>

#include "engine/core/layers.h"
#include "engine/physics/collider.h"

/// Questions to the colliders as they are at this moment. None allocates.
namespace engine {

enum class Triggers { Include, Ignore };

struct CastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0;  ///< How far the ray, or the sphere's centre, got.
    Ref<Collider> collider;
};

/// The nearest hit. A cast ignores the colliders that it starts inside. The direction need not have length 1; with
/// none, nothing is hit.
std::optional<CastHit> CastRay(Vector3 origin, Vector3 direction, float distance, LayerMask layers = DefaultCastLayers,
                               Triggers triggers = Triggers::Include);
std::optional<CastHit> CastSphere(Vector3 origin, float radius, Vector3 direction, float distance,
                                  LayerMask layers = DefaultCastLayers, Triggers triggers = Triggers::Include);

/// One of the colliders that reach into the volume, or null. A mesh that is not convex counts only by its surface.
Ref<Collider> OverlapSphere(Vector3 center, float radius, LayerMask layers = AllLayers,
                            Triggers triggers = Triggers::Include);
/// The box lies along the world's axes.
Ref<Collider> OverlapBox(const Bounds& box, LayerMask layers = AllLayers, Triggers triggers = Triggers::Include);
/// The box is turned about its centre. The colliders of the body that is passed over do not count, so that a body can
/// ask whether there is room for itself somewhere.
Ref<Collider> OverlapBox(const Bounds& box, Quaternion rotation, LayerMask layers, Triggers triggers,
                         const Rigidbody* passedOver = nullptr);

}
