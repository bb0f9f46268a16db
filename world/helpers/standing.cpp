#include "world/helpers/standing.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/casts.h"
#include "engine/physics/wheel_collider.h"
#include "world/helpers/fallen_out.h"

namespace Logic::Global {
namespace {

/// The world height of the lowest of what can touch the ground: the solid colliders, and the wheels as far down as
/// their springs let them out.
float LowestPoint(const engine::SceneObject& object) {
    float lowest = std::numeric_limits<float>::infinity();
    for (const auto& collider : object.GetComponentsInChildren<engine::Collider>()) {
        if (!collider->Enabled() || collider->IsTrigger()) continue;
        const engine::Bounds bounds = collider->WorldBounds();
        lowest = std::min(lowest, bounds.center.y - bounds.extents.y);
    }
    for (const auto& wheel : object.GetComponentsInChildren<engine::WheelCollider>()) {
        if (!wheel->Enabled()) continue;
        const engine::Transform& transform = wheel->GetTransform();
        const engine::Vector3 mount = transform.PointToWorld(wheel->Center());
        const float reach = (wheel->SuspensionDistance() + wheel->Radius()) * std::abs(transform.WorldScale().y);
        lowest = std::min({lowest, mount.y, (mount - transform.Up() * reach).y});
    }
    return lowest;
}

}

std::optional<float> StandingHeight(const engine::SceneObject& object, float x, float z, engine::LayerMask ground) {
    const auto hit = engine::CastRay({x, HighestGround, z}, -engine::WorldUp, HighestGround - LowestHeight, ground,
                                     engine::Triggers::Ignore);
    if (!hit) return std::nullopt;
    const float origin = object.GetTransform().Position().y;
    const float lowest = LowestPoint(object);
    // An object with nothing solid stands on its origin.
    return hit->point.y + origin - (std::isfinite(lowest) ? lowest : origin);
}

}
