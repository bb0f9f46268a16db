/*
 * Turns a Model into a binary glTF file. GltfBuilder does the whole conversion in its constructor:
 * nodes with their meshes and materials first, then the clips, which look nodes up by name. The
 * raw numbers go into one buffer, and the other parts refer to them and to one another by index.
 * Geometry and motion pass through ToFile, which mirrors x because glTF is right-handed.
 */
#include "tools/art/models/model.h"

#include <algorithm>
#include <numbers>
#include <span>
#include <stdexcept>

#include <tiny_gltf.h>

namespace art {

namespace {

// A clip has one key more than this, as both of its ends are written.
constexpr int StepsPerClip = 24;

vec3 ToFile(vec3 vector) {
    return {-vector.x, vector.y, vector.z};
}

// Mirroring x keeps turns about x and reverses those about y and z. The result is in glTF's order,
// with w last.
glm::vec4 ToFile(glm::quat rotation) {
    return {rotation.x, -rotation.y, -rotation.z, rotation.w};
}

std::vector<double> Numbers(vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

template <class Item>
int Append(std::vector<Item>& list, Item item) {
    list.push_back(std::move(item));
    return static_cast<int>(list.size()) - 1;
}

// Gives the first match, or -1 if there is none, so names must be unique within a list.
template <class Item>
int IndexOf(const std::vector<Item>& list, const std::string& name) {
    const auto found = std::ranges::find(list, name, &Item::name);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

class GltfBuilder {
public:
    explicit GltfBuilder(const Model& model) {
        gltf.asset.generator = "Tolmark Sandbox art generator";
        gltf.buffers.emplace_back();
        // The buffer and the scene have to exist before the first node, since AddAccessor writes
        // to the one and AddNode to the other.
        gltf.defaultScene = Append(gltf.scenes, {});
        for (const Node& node : model.nodes) AddNode(node);
        for (const Clip& clip : model.clips) AddClip(clip, model.nodes);
    }

    const tinygltf::Model& Result() const { return gltf; }

private:
    template <class Value>
    int AddAccessor(const std::vector<Value>& values, int type, int componentType = TINYGLTF_COMPONENT_TYPE_FLOAT) {
        auto& data = gltf.buffers.front().data;
        // The bytes are copied as they lie in memory, so Value must match `type` and
        // `componentType` without padding. The types used here consist of 4-byte components, which
        // keeps the offsets multiples of 4 as glTF demands; a smaller type would need padding
        // between views.
        const std::span bytes(reinterpret_cast<const unsigned char*>(values.data()), values.size() * sizeof(Value));
        tinygltf::BufferView view;
        view.buffer = 0;
        view.byteOffset = data.size();
        view.byteLength = bytes.size();
        data.insert(data.end(), bytes.begin(), bytes.end());

        tinygltf::Accessor accessor;
        accessor.bufferView = Append(gltf.bufferViews, view);
        accessor.type = type;
        accessor.componentType = componentType;
        accessor.count = values.size();
        return Append(gltf.accessors, accessor);
    }

    // Needs at least one position, which AddNode ensures by skipping empty shapes. glTF requires
    // the bounds for positions; they go to the accessor that was just appended.
    int AddPositions(const std::vector<vec3>& positions) {
        vec3 low = positions.front();
        vec3 high = low;
        for (const vec3 position : positions) {
            low = glm::min(low, position);
            high = glm::max(high, position);
        }
        const int index = AddAccessor(positions, TINYGLTF_TYPE_VEC3);
        gltf.accessors.back().minValues = Numbers(low);
        gltf.accessors.back().maxValues = Numbers(high);
        return index;
    }

    int AddMaterial(const Material& source) {
        // Materials are shared by name alone: a second one with the same name but another colour
        // gets the first one's colour.
        if (const int known = IndexOf(gltf.materials, source.name); known >= 0) return known;
        const vec3 colour = ToLinear(source.colour);
        tinygltf::Material material;
        material.name = source.name;
        material.emissiveFactor = {0, 0, 0};
        material.pbrMetallicRoughness.baseColorFactor = {colour.r, colour.g, colour.b, 1};
        material.pbrMetallicRoughness.metallicFactor = 0;
        return Append(gltf.materials, material);
    }

    int AddMesh(const Node& node) {
        std::vector<vec3> positions, normals, colours;
        std::vector<std::uint32_t> indices;
        for (const Face& face : node.shape.faces) {
            // Corners are not shared between faces, so edges stay hard and colours do not blend.
            // The triangles fan out from this first corner, which calls for convex faces: a quad
            // that starts at 8 gives 8, 10, 9 and 8, 11, 10.
            const auto first = static_cast<std::uint32_t>(positions.size());
            for (const vec3 corner : face.corners) positions.push_back(ToFile(corner));
            // resize fills only the entries that are new, which are this face's corners.
            normals.resize(positions.size(), ToFile(face.Normal()));
            colours.resize(positions.size(), ToLinear(face.colour));
            // glTF's front faces run counter-clockwise.
            for (auto i = first + 2; i < positions.size(); ++i) indices.insert(indices.end(), {first, i, i - 1});
        }

        tinygltf::Mesh mesh;
        mesh.name = node.name;
        tinygltf::Primitive& primitive = mesh.primitives.emplace_back();
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        primitive.attributes["POSITION"] = AddPositions(positions);
        primitive.attributes["NORMAL"] = AddAccessor(normals, TINYGLTF_TYPE_VEC3);
        primitive.attributes["COLOR_0"] = AddAccessor(colours, TINYGLTF_TYPE_VEC3);
        primitive.indices = AddAccessor(indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT);
        primitive.material = AddMaterial(node.material);
        return Append(gltf.meshes, mesh);
    }

    void AddNode(const Node& source) {
        tinygltf::Node node;
        node.name = source.name;
        node.translation = Numbers(ToFile(source.position));
        if (!source.shape.faces.empty()) node.mesh = AddMesh(source);
        // Appended before `siblings` is taken, because growing gltf.nodes would leave a reference
        // into it dangling.
        const int index = Append(gltf.nodes, node);
        // A parent must come before its children in the model. Otherwise IndexOf gives -1, which
        // `at` rejects with an exception.
        auto& siblings = source.parent.empty() ? gltf.scenes.front().nodes
                                               : gltf.nodes.at(IndexOf(gltf.nodes, source.parent)).children;
        siblings.push_back(index);
    }

    /// Every clip drives every node, so that any two of them blend.
    void AddClip(const Clip& clip, const std::vector<Node>& nodes) {
        std::vector<float> times;
        std::vector<Pose> poses;
        for (int step = 0; step <= StepsPerClip; ++step) {
            times.push_back(clip.seconds * step / StepsPerClip);
            // The remainder sends the last step back to phase 0, so the clip ends on exactly the
            // pose it began with. Step 6 of 24 is a quarter turn, pi / 2.
            poses.push_back(clip.pose(2 * std::numbers::pi_v<float> * (step % StepsPerClip) / StepsPerClip));
        }
        // The channels of a clip share this one list of times, for which glTF requires bounds.
        const int input = AddAccessor(times, TINYGLTF_TYPE_SCALAR);
        gltf.accessors.back().minValues = {times.front()};
        gltf.accessors.back().maxValues = {times.back()};

        gltf.animations.emplace_back().name = clip.name;
        for (const Node& node : nodes) {
            std::vector<glm::vec4> rotations;
            std::vector<vec3> translations;
            for (Pose& pose : poses) {
                rotations.push_back(ToFile(FromEuler(pose[node.name].degrees)));
                // An animated translation replaces the node's own, so the rest position has to be
                // added in.
                translations.push_back(ToFile(node.position + pose[node.name].offset));
            }
            AddChannel(node, "rotation", input, AddAccessor(rotations, TINYGLTF_TYPE_VEC4));
            AddChannel(node, "translation", input, AddAccessor(translations, TINYGLTF_TYPE_VEC3));
        }
    }

    void AddChannel(const Node& node, const char* property, int input, int output) {
        // Writes to the newest animation, so AddClip must have appended it already. Sampler
        // indices count within that animation, node indices within the file.
        tinygltf::Animation& animation = gltf.animations.back();
        tinygltf::AnimationSampler sampler;
        sampler.input = input;
        sampler.output = output;
        tinygltf::AnimationChannel& channel = animation.channels.emplace_back();
        channel.sampler = Append(animation.samplers, sampler);
        channel.target_node = IndexOf(gltf.nodes, node.name);
        channel.target_path = property;
    }

    tinygltf::Model gltf;
};

}

void WriteModel(const Model& model, const std::filesystem::path& file) {
    // The conversion is finished before the file is opened, so an unknown parent throws without
    // touching the disk.
    const GltfBuilder builder(model);
    if (!tinygltf::TinyGLTF().WriteGltfSceneToFile(&builder.Result(), file.string(), /*embedImages=*/false,
                                                   /*embedBuffers=*/true, /*prettyPrint=*/false,
                                                   /*writeBinary=*/true)) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

}
