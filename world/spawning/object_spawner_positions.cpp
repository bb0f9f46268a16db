// How ObjectSpawner tests a position, and shows what it has tested.

#include "engine/physics/casts.h"
#include "engine/physics/collider.h"
#include "world/spawning/object_spawner.h"

namespace Logic::ObjectSpawning {
namespace {

using engine::Color;
using engine::Vector3;

constexpr float EdgeCastRadius = 1;
// The six axes, the four level diagonals and the four diagonals of the XY plane. The diagonals are
// longer than 1, so users normalise each entry first.
const Vector3 EdgeDirections[] = {{0, 0, 1},  {0, 0, -1}, {-1, 0, 0},  {1, 0, 0}, {0, 1, 0},  {0, -1, 0}, {1, 0, 1},
                                  {-1, 0, 1}, {1, 0, -1}, {-1, 0, -1}, {1, 1, 0}, {-1, 1, 0}, {1, -1, 0}, {-1, -1, 0}};

Color Verdict(bool isGood, float opacity) {
    return isGood ? Color{0, 1, 0, opacity} : Color{1, 0, 0, opacity};
}

}

bool ObjectSpawner::IsOutsideViewCone(Vector3 position) const {
    // The angle is measured in space, so height counts as well. ReferenceAngle is the full
    // opening: with 110, a position 60 degrees off the forward direction passes, while one at
    // exactly 55 is still inside.
    const Vector3 direction = engine::Normalized(position - targetTransform->Position());
    return engine::AngleBetween(direction, targetTransform->Forward()) > data->ReferenceAngle / 2;
}

bool ObjectSpawner::IsValidSpawnPosition(Vector3 position, const engine::Template& prefab) {
    if (!data->DebugMode) return IsFree(position, prefab, nullptr);

    DropOldDebugPositions();  // Here too, since nothing may ever draw them.
    // The reference stays valid while IsFree fills the record, because IsFree adds nothing to the
    // deque and removes nothing from it.
    DebugPositionInfo& record = debugPositions.emplace_back();
    record.Position = position;
    record.Time = static_cast<float>(engine::Time().Now());
    record.IsValid = IsFree(position, prefab, &record);
    if (!record.IsValid) engine::LogWarning("Position rejected: {}", record.RejectReason);
    return record.IsValid;
}

// The first test that fails ends the check, so a record holds one reason, and the data of later
// tests stays at its defaults.
bool ObjectSpawner::IsFree(Vector3 position, const engine::Template& prefab, DebugPositionInfo* record) const {
    // Returns false in every case, so a failed test can note its reason and leave in one
    // statement.
    const auto reject = [record](const char* reason, const engine::Collider* obstacle = nullptr) {
        if (record) record->RejectReason = reason + (obstacle ? obstacle->Name() : "");
        return false;
    };

    if (!IsOutsideViewCone(position)) return reject("Inside view cone");
    if (const auto obstacle = engine::OverlapSphere(position, data->CollisionCheckRadius, data->ObstructionLayers)) {
        return reject("Colliding with ", obstacle.Get());
    }
    if (const auto collider = prefab.Root().GetComponent<engine::Collider>()) {
        // Only the extents come from the template's collider; the box is centred on the tested
        // position. A template without a collider on its root skips this test.
        const engine::Bounds box{position, collider->WorldBounds().extents};
        if (record) record->BoxBounds = box;
        if (const auto obstacle = engine::OverlapBox(box, data->ObstructionLayers)) {
            return reject("Prefab would collide with ", obstacle.Get());
        }
    }
    // When an edge is blocked, reject runs for its side effect and its false becomes the result.
    return AreEdgesFree(position, record) || reject("Edge raycast hit obstruction");
}

bool ObjectSpawner::AreEdgesFree(Vector3 position, DebugPositionInfo* record) const {
    if (record) {
        record->RaycastDirections.assign(std::begin(EdgeDirections), std::end(EdgeDirections));
        // The new elements are zero, which DrawPosition reads as "nothing hit".
        record->RaycastHitPoints.resize(std::size(EdgeDirections));
    }
    for (std::size_t i = 0; i < std::size(EdgeDirections); ++i) {
        const auto hit = engine::CastSphere(position, EdgeCastRadius, engine::Normalized(EdgeDirections[i]),
                                            data->CollisionCheckLength, data->ObstructionLayers);
        // The first hit settles the result. The directions after it are not cast, and their hit
        // points stay zero.
        if (!hit) continue;
        if (record) record->RaycastHitPoints[i] = hit->point;
        return false;
    }
    return true;
}

void ObjectSpawner::DropOldDebugPositions() {
    // Records are appended in order of time, so the oldest is in front and the loop can stop at
    // the first one that is young enough.
    while (!debugPositions.empty() && engine::Time().Now() - debugPositions.front().Time > debugInfoDisplayTime) {
        debugPositions.pop_front();
    }
}

void ObjectSpawner::OnDrawDebug(engine::DebugDrawing& drawing) {
    if (!data || !data->DebugMode) return;
    DropOldDebugPositions();
    // The ranges need the target for their centre, but the records hold their own positions and
    // are drawn without it.
    if (targetTransform) DrawRanges(drawing);
    for (const DebugPositionInfo& record : debugPositions) DrawPosition(drawing, record);
}

void ObjectSpawner::DrawRanges(engine::DebugDrawing& drawing) const {
    constexpr int ArcSegments = 20;
    constexpr Color ConeColor{1, 1, 0, 0.3f};
    const Vector3 center = targetTransform->Position();
    const auto arcPoint = [&](int segment) {
        // Spreads the arc evenly around the forward direction: with 110 degrees, segment 0 gives
        // -55, segment 10 gives 0 and segment 20 gives 55.
        const float angle = data->ReferenceAngle * (static_cast<float>(segment) / ArcSegments - 0.5f);
        return center + engine::AngleAxis(angle, engine::WorldUp) * targetTransform->Forward() * data->SpawnRange;
    };
    drawing.Line(center, arcPoint(0), ConeColor);
    drawing.Line(center, arcPoint(ArcSegments), ConeColor);
    for (int segment = 0; segment < ArcSegments; ++segment) {
        drawing.Line(arcPoint(segment), arcPoint(segment + 1), ConeColor);
    }
    drawing.WireSphere(center, data->SpawnRange, Verdict(true, 0.2f));
    drawing.WireSphere(center, data->DespawnRange, Verdict(false, 0.2f));
}

void ObjectSpawner::DrawPosition(engine::DebugDrawing& drawing, const DebugPositionInfo& record) const {
    const Vector3 at = record.Position;
    const Color color = Verdict(record.IsValid, 0.5f);
    drawing.Sphere(at, data->CollisionCheckRadius / 2, color);
    if (record.IsValid) {
        const Vector3 tip = at + engine::WorldUp;
        // An arrow pointing up: the shaft down to the position, then the two barbs.
        for (const Vector3& end : {at, tip + Vector3(0.25f, -0.25f, 0), tip + Vector3(-0.25f, -0.25f, 0)}) {
            drawing.Line(tip, end, color);
        }
    } else {
        // Two crossing diagonals of a unit cube around the position.
        for (const Vector3& corner : {Vector3(0.5f), Vector3(0.5f, -0.5f, 0.5f)}) {
            drawing.Line(at - corner, at + corner, color);
        }
    }

    // Zero extents mean that no box was tested, either because an earlier test failed or because
    // the template has no collider.
    if (record.BoxBounds.extents != Vector3()) {
        // Extents are half sizes, hence the doubling.
        drawing.WireBox(record.BoxBounds.center, record.BoxBounds.extents * 2.0f, Verdict(record.IsValid, 0.3f));
    }
    // Empty if the position was rejected before the edge casts, so no rays are drawn then.
    for (std::size_t i = 0; i < record.RaycastDirections.size(); ++i) {
        const bool isClear = record.RaycastHitPoints[i] == Vector3();
        const Vector3 reach = at + engine::Normalized(record.RaycastDirections[i]) * data->CollisionCheckLength;
        drawing.Line(at, isClear ? reach : record.RaycastHitPoints[i], Verdict(isClear, 1));
    }
}

}
