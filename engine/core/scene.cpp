/*
 * Hands root objects over to a scene and lists them as plain pointers.
 */
#include "engine/core/scene.h"

#include "engine/core/type_builder.h"

namespace engine {

void Describe(EnumBuilder<SceneLoadMode>& type) {
    type.Value("Single", SceneLoadMode::Single).Value("Additive", SceneLoadMode::Additive);
}

SceneObject& Scene::AddRoot(std::unique_ptr<SceneObject> root) {
    SceneObject& added = *roots.emplace_back(std::move(root));
    // Set before the refresh, which reads this pointer to learn whether the root is in play.
    added.scene = this;
    if (isRunning) added.RefreshActivity();
    return added;
}

std::vector<SceneObject*> Scene::RootList() const {
    std::vector<SceneObject*> list;
    list.reserve(roots.size());
    for (const auto& root : roots) list.push_back(root.get());
    return list;
}

}
