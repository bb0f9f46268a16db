/*
 * Holds a box in an object's space, refuses values that are not finite or a negative size, and
 * turns the box into a matrix for the world.
 */
#include "engine/render/occluder.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtx/component_wise.hpp>

#include "engine/core/errors.h"
#include "engine/core/type_builder.h"

namespace engine {

void Occluder::Describe(TypeBuilder<Occluder>& type) {
    type.Field("center", &Occluder::center, &Occluder::SetCenter).Field("size", &Occluder::size, &Occluder::SetSize);
}

Matrix Occluder::BoxToWorld() const {
    // The cube is two units wide, hence the half: a size of 4 takes -1 to 1 onto -2 to 2, before
    // the centre is added.
    return glm::scale(glm::translate(GetTransform().DrawnMatrix(), center), size / 2.0f);
}

void Occluder::SetCenter(Vector3 value) {
    if (!IsFinite(value)) throw ArgumentError("An occluder's centre must be finite.");
    center = value;
}

void Occluder::SetSize(Vector3 value) {
    if (!IsFinite(value) || glm::compMin(value) < 0)
        throw ArgumentError("An occluder's size must be finite and not negative.");
    size = value;
}

}
