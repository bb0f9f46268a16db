/*
 * Ties the names of the camera's settings to the members that hold them.
 */
#include "engine/render/camera.h"

#include "engine/core/type_builder.h"

namespace engine {

void Camera::Describe(TypeBuilder<Camera>& type) {
    type.Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClip", &Camera::nearClip)
        .Field("farClip", &Camera::farClip);
}

}
