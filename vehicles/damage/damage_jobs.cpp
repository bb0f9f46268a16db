/*
 * Holds the vertex loops of the damage jobs: one reads a whole mesh and averages distances, the
 * other moves a single vertex in place.
 */
#include "vehicles/damage/damage_jobs.h"

namespace Logic::Vehicle::Damage {

void VertexAnalysisJob::Execute() {
    float total = 0;
    vertexCount = 0;
    for (const engine::Vector3& vertex : vertices) {
        const float distance = glm::distance(vertex, collisionPoint);
        if (distance <= damageRadius) {
            total += distance;
            ++vertexCount;
        }
    }
    averageDistance = vertexCount > 0 ? total / vertexCount : damageRadius;
}

void MeshDeformJob::Execute(std::size_t index) {
    const engine::Vector3 toPoint = deformationPoint - vertices[index];
    const float distance = glm::length(toPoint);
    if (distance <= deformationRadius && deformationCount < maxDeformations) {
        const float push = (deformationRadius - distance) * deformationMultiplier * collisionRelativeVelocity;
        // With radius 0.5, distance 0.2, multiplier 0.1 and speed 10 the push is 0.3.
        // `stopAtPoint` shortens it to 0.2, so the vertex does not overshoot.
        vertices[index] += engine::Normalized(toPoint) * (stopAtPoint ? std::min(push, distance) : push);
        ++deformationCount;
    }
}

}
