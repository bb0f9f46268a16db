/*
 * Turns a camera's pose and lens into a projection, and tests boxes against the six planes of one.
 */
#include "engine/render/view.h"

#include <algorithm>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/render/camera.h"

namespace engine {

Frustum::Frustum(const Matrix& worldToClip) {
    const Matrix rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
        // In clip space a point is inside while -w <= x <= w, and likewise for y and z, so the
        // planes are the w row plus and minus the axis's row.
        planes.at(axis) = rows[3] + rows[axis];
        planes.at(axis + 3) = rows[3] - rows[axis];
    }
}

bool Frustum::Touches(const Bounds& bounds) const {
    return std::ranges::all_of(planes, [&](const Vector4& plane) {
        // The second product is how far the box reaches along the plane's normal, so only a box
        // wholly behind a plane fails.
        return glm::dot(plane, Vector4(bounds.center, 1)) + glm::dot(glm::abs(Vector3(plane)), bounds.extents) >= 0;
    });
}

View::View(const Camera& camera, glm::ivec2 screenSize) {
    const Matrix pose = camera.GetTransform().DrawnMatrix();
    eye = pose[3];
    const Quaternion turn = LookRotation(pose[2], pose[1]);
    right = turn * WorldRight;
    up = turn * WorldUp;
    forward = turn * WorldForward;

    nearClip = std::max(camera.NearClip(), 0.01f);
    farClip = std::max(camera.FarClip(), 2 * nearClip);
    const float angle = Clamp(camera.FieldOfView(), 1, 179) * RadiansPerDegree;
    const float aspect = static_cast<float>(screenSize.x) / static_cast<float>(screenSize.y);
    halfSize = Vector2(aspect, 1) * std::tan(angle / 2);
    worldToClip = glm::perspectiveLH_NO(angle, aspect, nearClip, farClip) *
                  glm::translate(glm::lookAtLH(Vector3(), forward, up), -eye);
}

float View::DistanceTo(const Bounds& bounds) const {
    // An axis on which the eye lies within the box counts 0.
    return glm::length(glm::max(glm::abs(eye - bounds.center) - bounds.extents, 0.0f));
}

}
