#pragma once

#include <string>

#include "engine/core/scene_object.h"

namespace engine {

enum class SceneLoadMode {
    Single,    ///< The scene replaces every running one.
    Additive,  ///< It joins them.
};

template <class Enum>
class EnumBuilder;
void Describe(EnumBuilder<SceneLoadMode>& type);

/// A set of root objects that come to life, and end, together.
class Scene final : public Object {
public:
    explicit Scene(std::string sceneName) : name(std::move(sceneName)) {}

    const std::string& Name() const override { return name; }
    const SceneObject::List& Roots() const { return roots; }
    /// Takes in a dormant object, which comes to life if the scene is running.
    SceneObject& AddRoot(std::unique_ptr<SceneObject> root);

    bool IsRunning() const { return isRunning; }
    /// Has a loaded scene come to life at the end of this frame.
    void Activate() { isActivating = true; }

private:
    friend class SceneObject;
    friend class World;

    std::vector<SceneObject*> RootList() const;

    std::string name;
    SceneObject::List roots;
    SceneLoadMode mode = SceneLoadMode::Single;
    bool isActivating = false;
    bool isRunning = false;
};

}
