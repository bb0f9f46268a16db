#include "world/helpers/stand_search.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/physics/casts.h"
#include "world/helpers/fallen_out.h"
#include "world/helpers/standing.h"

namespace Logic::Global {
namespace {

/// In metres: how far apart the walk looks at the ground.
constexpr float Stride = 0.5f;
/// In metres above the ground: where the walk meets walls. It steps onto lower things that are within its climb.
constexpr float Knee = 0.6f;
/// In metres: the highest step whose face may be steeper than the walker climbs.
constexpr float Kerb = 0.15f;
/// In metres: how far apart the places tried on the way back to the walker are.
constexpr float Retreat = 1;
/// In metres: how far the nearest of what can touch the ground stays from the walker, and how far apart the two rings
/// of places beside the walker are.
constexpr float Elbow = 1;
constexpr float RingSpacing = 3;
/// The places on each ring beside the walker.
constexpr int RingPlaces = 16;
/// In metres. No ground rises this high but the invisible walls round the city, and a cast that starts inside them
/// passes through.
constexpr float HighestGround = 200;
/// In metres: how far under a surface the search for the next one in its column begins.
constexpr float SurfaceDepth = 0.01f;

using engine::Vector3;

/// The ground that the walker stands on, or would land on from a jump or a flight.
std::optional<Vector3> GroundUnder(Vector3 walker, engine::LayerMask ground) {
    const Vector3 top = walker + engine::WorldUp * Climb;
    const auto hit = engine::CastRay(top, -engine::WorldUp, top.y - LowestHeight, ground, engine::Triggers::Ignore);
    if (!hit) return std::nullopt;
    return hit->point;
}

/// Where a walk on the ground in a straight line from `from` to the x and z of `to` ends, on the ground there. Nothing
/// if a wall, a ledge higher than a climb, a drop, a slope steeper than the walker's, or the lack of ground bars it.
std::optional<Vector3> Walk(Vector3 from, Vector3 to, float steepest, engine::LayerMask ground) {
    const float leastUp = std::cos(steepest * engine::RadiansPerDegree);
    const Vector3 across{to.x - from.x, 0, to.z - from.z};
    const int strides = std::max(1, static_cast<int>(std::ceil(glm::length(across) / Stride)));
    Vector3 at = from;
    for (int stride = 1; stride <= strides; ++stride) {
        Vector3 next = from + across * (static_cast<float>(stride) / static_cast<float>(strides));
        next.y = at.y;
        const Vector3 knee = at + engine::WorldUp * Knee;
        if (engine::CastRay(knee, next - at, glm::length(next - at), ground, engine::Triggers::Ignore)) {
            return std::nullopt;
        }
        const auto step = engine::CastRay(next + engine::WorldUp * Knee, -engine::WorldUp, Knee + Climb, ground,
                                          engine::Triggers::Ignore);
        if (!step || step->point.y > at.y + Climb) return std::nullopt;
        // Across a slope the way rises less than the slope does, but the walker slides all the same. A kerb's face is
        // steep and low.
        if (step->normal.y < leastUp && std::abs(step->point.y - at.y) > Kerb) return std::nullopt;
        at = step->point;
    }
    return at;
}

/// The heights of the ground's surfaces in the column at x and z, from the highest down.
std::vector<float> Surfaces(float x, float z, engine::LayerMask ground) {
    std::vector<float> surfaces;
    Vector3 top{x, HighestGround, z};
    while (const auto hit =
               engine::CastRay(top, -engine::WorldUp, top.y - LowestHeight, ground, engine::Triggers::Ignore)) {
        surfaces.push_back(hit->point.y);
        // Begun inside what it hit, the next cast passes through it.
        top.y = hit->point.y - SurfaceDepth;
    }
    return surfaces;
}

/// In the order in which they are tried: the wanted place, places back from it toward the walker, and two rings round
/// the walker, each from the wanted side round to the other.
std::vector<Vector3> Places(Vector3 wanted, Vector3 walker, float near) {
    std::vector<Vector3> places{wanted};
    Vector3 back{walker.x - wanted.x, 0, walker.z - wanted.z};
    const float distance = glm::length(back);
    back = engine::Normalized(back);
    for (float gone = Retreat; distance - gone > near; gone += Retreat) places.push_back(wanted + back * gone);

    const float wantedAngle = std::atan2(-back.z, -back.x);
    for (const float radius : {near, near + RingSpacing}) {
        for (int place = 0; place <= RingPlaces / 2; ++place) {
            for (const int side : {1, -1}) {
                if (side < 0 && (place == 0 || place == RingPlaces / 2)) continue;
                const float angle = wantedAngle + static_cast<float>(side * place) * 2 * engine::Pi / RingPlaces;
                places.push_back(walker + Vector3(std::cos(angle), 0, std::sin(angle)) * radius);
            }
        }
    }
    return places;
}

}

std::optional<Vector3> FindStand(const engine::SceneObject& object, Vector3 wanted, float lift, Vector3 walker,
                                 float steepestWalk, engine::LayerMask ground, engine::LayerMask obstacles) {
    const auto start = GroundUnder(walker, ground);
    if (!start) return std::nullopt;
    const Vector3 origin = object.GetTransform().Position();
    for (const Vector3& place : Places(wanted, *start, Span(object) + Elbow)) {
        const auto end = Walk(*start, place, steepestWalk, ground);
        if (!end) continue;
        const auto height = StandingHeight(object, end->x, end->z, end->y, ground, true);
        if (!height) continue;
        const Vector3 stand{end->x, *height + lift, end->z};
        if (HasRoom(object, stand - origin, obstacles)) return stand;
    }
    return std::nullopt;
}

std::optional<Vector3> StandAt(const engine::SceneObject& object, Vector3 wanted, float lift, Vector3 walker,
                               engine::LayerMask ground, engine::LayerMask obstacles) {
    const auto under = GroundUnder(walker, ground);
    const Vector3 start = under ? *under : walker;
    const Vector3 origin = object.GetTransform().Position();
    for (const Vector3& place : Places(wanted, start, Span(object) + Elbow)) {
        std::vector<float> surfaces = Surfaces(place.x, place.z, ground);
        std::ranges::stable_sort(surfaces, {}, [&](float surface) { return std::abs(surface - start.y); });
        for (const float surface : surfaces) {
            const auto height = StandingHeight(object, place.x, place.z, surface, ground, true);
            if (!height) continue;
            const Vector3 stand{place.x, *height + lift, place.z};
            if (HasRoom(object, stand - origin, obstacles)) return stand;
        }
    }

    std::vector<float> surfaces = Surfaces(wanted.x, wanted.z, ground);
    if (surfaces.empty()) return std::nullopt;
    const float nearest =
        *std::ranges::min_element(surfaces, {}, [&](float surface) { return std::abs(surface - start.y); });
    // With nothing solid, or no part near that surface, it stands on its origin.
    const auto height = StandingHeight(object, wanted.x, wanted.z, nearest, ground, false);
    return Vector3(wanted.x, height.value_or(nearest) + lift, wanted.z);
}

}
