/*
 * Turns a binary glTF file into a tree of scene objects. The builder's constructor first stores
 * the meshes, materials and clips, whether a node uses them or not; AddNodes then walks one scene
 * from the root down and finds the stored meshes and materials by their glTF index.
 */
#include "engine/render/model/model_importer.h"

#include <algorithm>
#include <set>

#include "engine/assets/asset_store.h"
#include "engine/assets/template.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model/gltf_parts.h"

namespace engine {
namespace {

tinygltf::Model ReadGltf(const std::filesystem::path& file) {
    tinygltf::TinyGLTF reader;
    // Materials are plain colours, so pictures in the file stay undecoded.
    reader.SetImageLoader([](auto...) { return true; }, nullptr);
    tinygltf::Model model;
    std::string error;
    if (!reader.LoadBinaryFromFile(&model, &error, nullptr, file.string())) {
        // Keeps the first line of the message; without a line break, find gives npos and substr
        // takes it all.
        throw DataError(error.substr(0, error.find('\n')));
    }
    return model;
}

// Holds the glTF model and the template by reference, so both must outlive it.
class ModelBuilder {
public:
    ModelBuilder(const tinygltf::Model& source, std::string modelKey, Template& target)
        : gltf(source), key(std::move(modelKey)), model(target) {
        // The order of the file is kept, so that meshes[m][p] is primitive p of mesh m, as AddMesh
        // expects.
        for (const tinygltf::Mesh& mesh : gltf.meshes) {
            auto& parts = meshes.emplace_back();
            for (const auto& part : mesh.primitives) parts.push_back(Store(mesh.name, "mesh", ReadMesh(gltf, part)));
        }
        for (const auto& material : gltf.materials) {
            materials.push_back(Store(material.name, "material", ReadMaterial(material)));
        }
        for (const auto& animation : gltf.animations) Store(animation.name, "clip", ReadClip(gltf, animation));
    }

    void AddNodes(const std::vector<int>& nodes, SceneObject& parent) {
        for (const int index : nodes) {
            // The set spans the whole walk, so it also stops a node that is its own descendant,
            // which would otherwise recurse without end.
            if (!placedNodes.insert(index).second) throw DataError("a node has more than one parent");
            const tinygltf::Node& node = gltf.nodes.at(index);
            SceneObject& object = parent.AddChild(std::make_unique<SceneObject>(node.name));
            const JointPose placement = ReadPlacement(node);
            object.GetTransform().SetLocalPosition(placement.position);
            object.GetTransform().SetLocalRotation(placement.rotation);
            object.GetTransform().SetLocalScale(placement.scale);
            if (node.mesh >= 0) AddMesh(node.mesh, object);
            AddNodes(node.children, object);
        }
    }

private:
    // Names are shared by all kinds, and the parts of a mesh all come with its name: if "Body" is
    // free, three parts become "Body", "Body.mesh" and "Body.mesh.mesh".
    template <class T>
    Ref<T> Store(std::string name, const char* kind, std::unique_ptr<T> asset) {
        while (name.empty() || !names.insert(name).second) name += fmt::format(".{}", kind);
        const Ref<Asset> stored = Assets().Add(key + "#" + name, std::move(asset));
        model.Keep(stored);
        return Ref<T>::Cast(stored);
    }

    /// A renderer has one material, so each further part of the mesh goes on a child.
    void AddMesh(int index, SceneObject& object) {
        const std::vector<Ref<Mesh>>& parts = meshes.at(index);
        for (std::size_t i = 0; i < parts.size(); ++i) {
            SceneObject& holder = i == 0 ? object : object.AddChild(std::make_unique<SceneObject>(parts[i]->Name()));
            holder.AddComponent<MeshFilter>().SetSharedMesh(parts[i]);
            auto& renderer = holder.AddComponent<MeshRenderer>();
            const int material = gltf.meshes[index].primitives[i].material;
            if (material >= 0) renderer.SetSharedMaterial(materials.at(material));
        }
    }

    const tinygltf::Model& gltf;
    std::string key;
    Template& model;
    std::vector<std::vector<Ref<Mesh>>> meshes;
    std::vector<Ref<Material>> materials;
    std::set<std::string> names;
    std::set<int> placedNodes;
};

}

std::unique_ptr<Asset> ImportModel(const std::filesystem::path& file, const std::string& key) {
    const tinygltf::Model gltf = ReadGltf(file);
    auto model = std::make_unique<Template>();
    model->SetRoot(std::make_unique<SceneObject>(file.stem().string()));
    ModelBuilder builder(gltf, key, *model);
    // A file that names no default scene has -1 here, and its first scene is used. Without scenes
    // the template is the bare root, though the assets are stored all the same.
    if (!gltf.scenes.empty()) builder.AddNodes(gltf.scenes.at(std::max(gltf.defaultScene, 0)).nodes, model->Root());
    return model;
}

}
