#include "world/helpers/standing.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include <glm/matrix.hpp>

#include "engine/physics/casts.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"

namespace Logic::Global {
namespace {

/// The tangent of the steepest slope, 35 degrees, on which a vehicle is put down.
constexpr float SteepestSlope = 0.7f;
/// In metres. No two points of a side of a box that is looked at lie further apart, so that a bump of the ground under
/// a long body is not missed.
constexpr float SampleSpacing = 2;
constexpr int MostSamples = 16;  ///< Along each side of a box, whatever its size.
/// In metres. A body that only touches the ground has room.
constexpr float Skin = 0.05f;
/// In metres: how far the ground under a vehicle that is put down may lie off one plane, as a kerb or a pool's rim
/// does.
constexpr float Unevenness = 0.5f;
/// How many surfaces, one under the other, a column is searched through, and how far under each the next search begins.
constexpr int MostSurfaces = 6;
constexpr float SurfaceDepth = 0.01f;

bool IsSolid(const engine::Collider& collider) {
    return collider.Enabled() && !collider.IsTrigger();
}

/// The points that can touch the ground, in world space: a lattice over each box, the corners of the bounds of any
/// other collider, and each wheel at its mount and at its springs' full reach.
std::vector<engine::Vector3> ContactPoints(const engine::SceneObject& object) {
    std::vector<engine::Vector3> points;
    for (const auto& collider : object.GetComponentsInChildren<engine::Collider>()) {
        if (!IsSolid(*collider)) continue;
        const auto* box = dynamic_cast<const engine::BoxCollider*>(collider.Get());
        const bool isBox = box != nullptr;
        const engine::Transform& transform = collider->GetTransform();
        const engine::Bounds bounds = collider->WorldBounds();
        const engine::Vector3 size = isBox ? box->Size() * glm::abs(transform.WorldScale()) : bounds.extents * 2.0f;
        const glm::ivec3 count = glm::clamp(glm::ivec3(glm::ceil(size / SampleSpacing)) + 1, 2, MostSamples);
        for (int i = 0; i < count.x; ++i) {
            for (int j = 0; j < count.y; ++j) {
                for (int k = 0; k < count.z; ++k) {
                    const engine::Vector3 fraction = engine::Vector3(i, j, k) / engine::Vector3(count - 1) - 0.5f;
                    points.push_back(isBox ? transform.PointToWorld(box->Center() + fraction * box->Size())
                                           : bounds.center + fraction * size);
                }
            }
        }
    }
    for (const auto& wheel : object.GetComponentsInChildren<engine::WheelCollider>()) {
        if (!wheel->Enabled()) continue;
        const engine::Transform& transform = wheel->GetTransform();
        const engine::Vector3 mount = transform.PointToWorld(wheel->Center());
        const float reach = (wheel->SuspensionDistance() + wheel->Radius()) * std::abs(transform.WorldScale().y);
        points.push_back(mount);
        points.push_back(mount - transform.Up() * reach);
    }
    return points;
}

/// Of the surfaces of the ground in the column at x and z within the band about `level`, the one nearest that level.
/// An arch or a roof above it and the floor under it are both surfaces; whether the floor has room is for the caller.
std::optional<float> SurfaceNear(float x, float z, float level, float band, engine::LayerMask ground) {
    std::optional<float> nearest;
    engine::Vector3 top{x, level + band, z};
    for (int surface = 0; surface < MostSurfaces; ++surface) {
        const auto hit =
            engine::CastRay(top, -engine::WorldUp, top.y - (level - band), ground, engine::Triggers::Ignore);
        if (!hit) break;
        if (!nearest || std::abs(hit->point.y - level) < std::abs(*nearest - level)) nearest = hit->point.y;
        // Begun inside what it hit, the next cast passes through it.
        top.y = hit->point.y - SurfaceDepth;
    }
    return nearest;
}

/// Whether the surfaces under the points, each given as (x, surface, z) about the middle, lie near one plane that is no
/// steeper than a vehicle keeps to: a step or a ledge under part of it would tip it.
bool IsEven(const std::vector<engine::Vector3>& support) {
    // Least squares of surface = a + b x + c z.
    glm::dmat3 normal(0);
    glm::dvec3 right(0);
    for (const engine::Vector3& point : support) {
        const glm::dvec3 row(1, point.x, point.z);
        normal += glm::outerProduct(row, row);
        right += row * static_cast<double>(point.y);
    }
    if (std::abs(glm::determinant(normal)) < 1e-9) return true;  // a line of points, which says nothing of tipping
    const glm::dvec3 plane = glm::inverse(normal) * right;
    if (std::hypot(plane.y, plane.z) > SteepestSlope) return false;
    return std::ranges::all_of(support, [&](const engine::Vector3& point) {
        return std::abs(plane.x + plane.y * point.x + plane.z * point.z - point.y) <= Unevenness;
    });
}

}

float LowestPoint(const engine::SceneObject& object) {
    float lowest = std::numeric_limits<float>::infinity();
    for (const engine::Vector3& point : ContactPoints(object)) lowest = std::min(lowest, point.y);
    return lowest;
}

float Span(const engine::SceneObject& object) {
    const engine::Vector3 origin = object.GetTransform().Position();
    float span = 0;
    for (const engine::Vector3& point : ContactPoints(object)) {
        span = std::max(span, std::hypot(point.x - origin.x, point.z - origin.z));
    }
    return span;
}

std::optional<float> StandingHeight(const engine::SceneObject& object, float x, float z, float level,
                                    engine::LayerMask ground, bool whole) {
    const engine::Vector3 origin = object.GetTransform().Position();
    std::optional<float> height;
    std::vector<engine::Vector3> support;
    for (const engine::Vector3& point : ContactPoints(object)) {
        const engine::Vector3 across = point - origin;
        const float band = Climb + std::hypot(across.x, across.z) * SteepestSlope;
        const auto surface = SurfaceNear(x + across.x, z + across.z, level, band, ground);
        if (!surface) {
            if (whole) return std::nullopt;
            continue;
        }
        height = std::max(height.value_or(-std::numeric_limits<float>::infinity()), *surface - across.y);
        support.emplace_back(across.x, *surface, across.z);
    }
    if (whole && !IsEven(support)) return std::nullopt;
    return height;
}

bool HasRoom(const engine::SceneObject& object, engine::Vector3 shift, engine::LayerMask obstacles) {
    const auto body = object.GetComponent<engine::Rigidbody>();
    for (const auto& collider : object.GetComponentsInChildren<engine::Collider>()) {
        if (!IsSolid(*collider)) continue;
        const engine::Transform& transform = collider->GetTransform();
        engine::Bounds bounds = collider->WorldBounds();
        engine::Quaternion rotation;
        if (const auto* box = dynamic_cast<const engine::BoxCollider*>(collider.Get())) {
            bounds = {transform.PointToWorld(box->Center()), box->Size() * glm::abs(transform.WorldScale()) / 2.0f};
            rotation = transform.Rotation();
        }
        bounds.center += shift;
        bounds.extents = glm::max(bounds.extents - Skin, 0.0f);
        if (engine::OverlapBox(bounds, rotation, obstacles, engine::Triggers::Ignore, body.Get())) return false;
    }
    return true;
}

void Resize(engine::SceneObject& object, engine::Vector3 scale, engine::LayerMask ground) {
    engine::Transform& transform = object.GetTransform();
    const float before = LowestPoint(object);
    transform.SetLocalScale(scale);
    const float after = LowestPoint(object);
    if (!std::isfinite(before) || !std::isfinite(after)) return;

    engine::Vector3 position = transform.Position();
    position.y += before - after;
    if (!HasRoom(object, position - transform.Position(), ground)) {
        if (const auto standing = StandingHeight(object, position.x, position.z, before, ground, false)) {
            position.y = std::max(position.y, *standing);
        }
    }
    transform.SetPosition(position);
}

}
