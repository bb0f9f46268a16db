#pragma once

#include <memory>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/scene_object.h"

namespace engine {

/// A dormant object hierarchy from which instances are made. Its name is its root object's.
class Template final : public Asset {
public:
    const std::string& Name() const override { return root ? root->Name() : Asset::Name(); }

    /// For looking only: its components never come to life.
    SceneObject& Root() const;
    void SetRoot(std::unique_ptr<SceneObject> object) { root = std::move(object); }
    bool HasRoot() const { return root != nullptr; }

    /// Keeps an asset that came in the same file loaded for as long as the template is.
    void Keep(Ref<Asset> part) { parts.push_back(std::move(part)); }

private:
    std::unique_ptr<SceneObject> root;
    std::vector<Ref<Asset>> parts;
};

/// A dormant copy of the object and all below it, with every authored field. References into the original point into
/// the copy.
std::unique_ptr<SceneObject> CopyHierarchy(const SceneObject& original);

/// Brings a copy to life with the template's local placement, as the parent's last child or, without a parent, as a
/// root of the active scene. If it is active, its components are created and enabled before this returns.
SceneObject& Instantiate(const Template& original, Ref<Transform> parent = nullptr);
SceneObject& Instantiate(const Template& original, Vector3 position, Quaternion rotation);

}
