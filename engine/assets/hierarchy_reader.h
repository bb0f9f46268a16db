#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/value_json.h"
#include "engine/core/scene.h"

namespace engine {

/// Builds dormant objects from JSON in two passes: first every object and component, then their fields, so that a
/// reference may point ahead. The JSON must stand until the second pass is done.
class HierarchyReader {
public:
    /// `parentPlace` is the file and the path of the parent: "scenes/City.json: /Player".
    std::unique_ptr<SceneObject> Build(const Json& json, const std::string& parentPlace);
    /// `scene` holds the objects that were built, or is null for a template.
    void ReadFields(const Scene* scene);

private:
    struct UnreadFields {
        Component* component;
        const Json* json;
        std::string place;
    };

    std::unique_ptr<SceneObject> Create(const Json& json, const std::string& place);
    void Apply(const Json& json, SceneObject& object, const std::string& place);
    void ApplyMember(const std::string& name, const Json& json, SceneObject& object, const std::string& place);
    void AddComponent(const Json& json, SceneObject& object, const std::string& place);
    void ApplyEdit(const std::string& path, const Json& json, SceneObject& instance, const std::string& place);

    std::vector<UnreadFields> unread;
};

/// A new object of the registered type that the JSON's "type" names.
std::unique_ptr<Object> CreateTyped(const Json& json, const JsonPlace& place);

}
