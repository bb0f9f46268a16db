#pragma once

#include <memory>

#include "engine/physics/collider.h"
#include "engine/physics/simulation/conversions.h"

namespace engine::physics {

/// About the geometry's centre. It keeps no reference to a mesh.
std::unique_ptr<btCollisionShape> MakeShape(const Geometry& geometry);

}
