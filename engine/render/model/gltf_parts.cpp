/*
 * Converts glTF meshes, materials, clips and node placements, negating x to change a right-handed
 * space into a left-handed one. Meshes, nodes and animation keys must go through the same mirror,
 * or they would no longer fit together. ReadConverted gives an empty list for a missing accessor,
 * and the Mesh constructor then fills in the normals and colours.
 */
#include "engine/render/model/gltf_parts.h"

#include <algorithm>
#include <numeric>

#include <glm/gtc/color_space.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/assets/data_error.h"
#include "engine/render/model/gltf_accessor.h"

namespace engine {
namespace {

Vector3 Mirrored(Vector4 vector) {
    return {-vector.x, vector.y, vector.z};
}

// In the mirror a turn about x keeps its sense, while turns about y and z reverse. The quaternion
// is built with w first, though the input holds it last.
Quaternion MirroredRotation(Vector4 xyzw) {
    return {xyzw.w, xyzw.x, -xyzw.y, -xyzw.z};
}

// Alpha passes through unchanged; a linear red, green or blue of 0.5 becomes about 0.735.
Color FromLinear(Vector4 linear) {
    const Vector4 shown = glm::convertLinearToSRGB(linear);
    return {shown.r, shown.g, shown.b, shown.a};
}

/// Takes what the list lacks from the fallback.
Vector4 FromList(const std::vector<double>& numbers, Vector4 fallback) {
    for (int i = 0; i < std::min<int>(std::ssize(numbers), 4); ++i) fallback[i] = static_cast<float>(numbers[i]);
    return fallback;
}

template <class Convert>
auto ReadConverted(const tinygltf::Model& model, int accessor, Convert convert) {
    std::vector<decltype(convert(Vector4()))> values;
    if (accessor < 0) return values;
    const std::vector<Vector4> read = ReadVectors(model, accessor);
    values.reserve(read.size());
    std::ranges::transform(read, std::back_inserter(values), convert);
    return values;
}

template <class Value, class Convert>
void ReadKeys(const tinygltf::Model& model, const tinygltf::AnimationSampler& sampler, Keyframes<Value>& keys,
              Convert convert) {
    keys.times = ReadConverted(model, sampler.input, [](Vector4 time) { return time.x; });
    keys.values = ReadConverted(model, sampler.output, convert);
    // Cubic splines store three values for each key and so fail here.
    if (keys.times.size() != keys.values.size()) throw DataError("an animation needs one value for each key");
}

}

std::unique_ptr<Mesh> ReadMesh(const tinygltf::Model& model, const tinygltf::Primitive& primitive) {
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES) throw DataError("a mesh must be made of triangles");
    const auto attribute = [&](const char* name, auto convert) {
        const auto found = primitive.attributes.find(name);
        return ReadConverted(model, found == primitive.attributes.end() ? -1 : found->second, convert);
    };

    MeshData data{.vertices = attribute("POSITION", Mirrored),
                  .normals = attribute("NORMAL", Mirrored),
                  .colors = attribute("COLOR_0", [](Vector4 color) { return Pack(FromLinear(color)); })};
    if (primitive.indices >= 0) {
        data.indices = ReadIndices(model, primitive.indices);
    } else {
        data.indices.resize(data.vertices.size());
        std::iota(data.indices.begin(), data.indices.end(), 0);
    }
    // Negating x flips the cross product of a triangle's edges, so the last two corners change
    // places, 0 1 2 becoming 0 2 1. One or two indices left over stay as they are, and the Mesh
    // constructor rejects them.
    for (std::size_t i = 2; i < data.indices.size(); i += 3) std::swap(data.indices[i - 1], data.indices[i]);
    return std::make_unique<Mesh>(std::move(data));
}

std::unique_ptr<Material> ReadMaterial(const tinygltf::Material& source) {
    auto material = std::make_unique<Material>();
    material->baseColor = FromLinear(FromList(source.pbrMetallicRoughness.baseColorFactor, Vector4(1)));
    material->emissiveColor = FromLinear(FromList(source.emissiveFactor, {0, 0, 0, 1}));
    material->isTransparent = source.alphaMode == "BLEND";
    return material;
}

std::unique_ptr<AnimationClip> ReadClip(const tinygltf::Model& model, const tinygltf::Animation& animation) {
    auto clip = std::make_unique<AnimationClip>();
    for (const tinygltf::AnimationChannel& channel : animation.channels) {
        const std::string& joint = model.nodes.at(channel.target_node).name;
        // Channels are joined by the name of their node, so its moves, turns and scales end in one
        // track.
        const auto known = std::ranges::find(clip->tracks, joint, &JointTrack::joint);
        JointTrack& track = known != clip->tracks.end() ? *known : clip->tracks.emplace_back(JointTrack{joint});

        const auto read = [&](auto& keys, auto convert) {
            ReadKeys(model, animation.samplers.at(channel.sampler), keys, convert);
            // Relies on the key times ascending, so that the last is the latest. Channels that end
            // at 1.5 and 2 give a length of 2.
            if (!keys.times.empty()) clip->length = std::max(clip->length, keys.times.back());
        };
        if (channel.target_path == "translation") read(track.positions, Mirrored);
        if (channel.target_path == "rotation") read(track.rotations, MirroredRotation);
        if (channel.target_path == "scale") read(track.scales, [](Vector4 scale) { return Vector3(scale); });
    }
    return clip;
}

JointPose ReadPlacement(const tinygltf::Node& node) {
    if (node.matrix.size() != 16) {
        return {Mirrored(FromList(node.translation, Vector4())),
                MirroredRotation(FromList(node.rotation, {0, 0, 0, 1})), FromList(node.scale, Vector4(1))};
    }
    Matrix matrix;
    // The sixteen numbers come column by column: number 12 lands in matrix[3][0], the x of the
    // position.
    for (int i = 0; i < 16; ++i) matrix[i / 4][i % 4] = static_cast<float>(node.matrix[i]);
    Vector3 scale(glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2]));
    // Lengths lose the sign, so a mirroring matrix is recognised by its negative determinant.
    // Moving the sign to x leaves a proper rotation for quat_cast.
    if (glm::determinant(matrix) < 0) scale.x = -scale.x;
    const Quaternion turn = glm::quat_cast(glm::mat3(matrix[0] / scale.x, matrix[1] / scale.y, matrix[2] / scale.z));
    return {Mirrored(matrix[3]), MirroredRotation({turn.x, turn.y, turn.z, turn.w}), scale};
}

}
