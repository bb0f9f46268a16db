#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace tinygltf {
class Model;
}

namespace engine {

// Both throw `DataError` for an accessor that reaches outside its buffer.

/// Whole numbers are read as fractions of their range. Components that an element lacks are 1.
std::vector<Vector4> ReadVectors(const tinygltf::Model& model, int accessor);
std::vector<std::uint32_t> ReadIndices(const tinygltf::Model& model, int accessor);

}
