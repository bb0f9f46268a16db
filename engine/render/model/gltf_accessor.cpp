/*
 * Reads the numbers of an accessor out of its buffer, one element after another. ReadNumbers picks
 * the number type once and hands each number to the caller's store; ReadVectors gathers them into
 * vectors and ReadIndices into a flat list.
 */
#include "engine/render/model/gltf_accessor.h"

#include <cstring>
#include <limits>

#include <tiny_gltf.h>

#include "engine/assets/data_error.h"

namespace engine {
namespace {

/// Calls `store(component, number)` with each number, in the type that the file holds it in.
template <class Store>
void ReadNumbers(const tinygltf::Model& model, const tinygltf::Accessor& accessor, Store store) {
    const tinygltf::BufferView& view = model.bufferViews.at(accessor.bufferView);
    const auto& bytes = model.buffers.at(view.buffer).data;
    const int components = tinygltf::GetNumComponentsInType(accessor.type);
    const int stride = accessor.ByteStride(view);
    // Four components are the most that a Vector4 can take. A negative stride would wrap once it
    // is multiplied as an unsigned number.
    if (accessor.sparse.isSparse || components < 1 || components > 4 || stride <= 0) {
        throw DataError("an accessor is of a kind that is not supported");
    }

    const auto readAs = [&]<class Number>(Number number) {
        for (std::size_t element = 0; element < accessor.count; ++element) {
            for (int component = 0; component < components; ++component) {
                const std::size_t at =
                    view.byteOffset + accessor.byteOffset + element * stride + component * sizeof number;
                // The first test keeps the subtraction from wrapping. In a buffer of 100 bytes a
                // float may start at 96 but not at 97.
                if (at >= bytes.size() || bytes.size() - at < sizeof number) {
                    throw DataError("an accessor reaches outside its buffer");
                }
                // The offset may not be aligned for the type, so the bytes are copied rather than
                // read through a cast pointer.
                std::memcpy(&number, &bytes[at], sizeof number);
                store(component, number);
            }
        }
    };
    switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return readAs(float{});
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return readAs(std::uint8_t{});
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return readAs(std::uint16_t{});
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return readAs(std::uint32_t{});
        default: throw DataError("an accessor holds numbers of a type that is not supported");
    }
}

}

std::vector<Vector4> ReadVectors(const tinygltf::Model& model, int accessor) {
    std::vector<Vector4> vectors;
    ReadNumbers(model, model.accessors.at(accessor), [&]<class Number>(int component, Number number) {
        // A byte of 51 becomes 51 / 255 = 0.2, while floats are divided by 1.
        const float range = std::is_integral_v<Number> ? static_cast<float>(std::numeric_limits<Number>::max()) : 1;
        // The first component opens a new element filled with ones, so a colour of three numbers
        // gets an alpha of 1.
        if (component == 0) vectors.emplace_back(1);
        vectors.back()[component] = static_cast<float>(number) / range;
    });
    return vectors;
}

std::vector<std::uint32_t> ReadIndices(const tinygltf::Model& model, int accessor) {
    std::vector<std::uint32_t> indices;
    ReadNumbers(model, model.accessors.at(accessor),
                [&](int, auto number) { indices.push_back(static_cast<std::uint32_t>(number)); });
    return indices;
}

}
