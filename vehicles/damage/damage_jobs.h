#pragma once

#include <span>

#include "engine/core/math.h"

/// Points and lengths are in the mesh's space.
namespace Logic::Vehicle::Damage {

/// Finds how much of a mesh lies near a point.
struct VertexAnalysisJob {
    void Execute();

    std::span<const engine::Vector3> vertices;
    engine::Vector3 collisionPoint;
    float damageRadius = 0;
    int vertexCount = 0;
    float averageDistance = 0;  ///< The radius itself if no vertex is inside it.
};

/// Draws the vertices near a point toward it. One that lies on the point stays there.
struct MeshDeformJob {
    void Execute(std::size_t index);

    std::span<engine::Vector3> vertices;
    engine::Vector3 deformationPoint;
    float deformationRadius = 0;
    float deformationMultiplier = 0;
    float collisionRelativeVelocity = 0;
    int maxDeformations = 0;
    bool stopAtPoint = false;
    int deformationCount = 0;  ///< Each worker counts in its own copy.
};

}
