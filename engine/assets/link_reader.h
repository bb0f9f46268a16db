#pragma once

#include "engine/assets/value_json.h"
#include "engine/core/scene.h"
#include "engine/core/scene_event.h"

namespace engine {

/// Reads values that may link to other things: references and wired calls.
class LinkReader final : public ValueReader {
public:
    /// For a data asset, which can link to assets only.
    LinkReader() = default;
    /// For a component of `object`. Paths that begin with a slash start at the scene's top or, without a scene, at the
    /// root of the object's template.
    LinkReader(SceneObject& object, const Scene* objectsScene) : self(&object), scene(objectsScene) {}

    /// What a path or an asset key names. With `wanted`, a path without a type finds the first component that fits.
    Object& Find(std::string_view link, const ValueType* wanted, const JsonPlace& place) const;

private:
    void ReadReference(const Json& json, const Value& value, const JsonPlace& place) override;
    void ReadEvent(const Json& json, const Value& value, const JsonPlace& place) override;

    WiredCall ReadCall(const Json& json, const ValueType& event, const JsonPlace& place);
    SceneObject& FindObject(std::string_view path, const JsonPlace& place) const;

    SceneObject* self = nullptr;
    const Scene* scene = nullptr;
};

}
