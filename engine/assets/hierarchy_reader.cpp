/*
 * Builds object hierarchies from JSON and fills their components afterwards. `Build` creates an
 * object or copies a template, and `Apply` then works through its members, calling `Build` again
 * for children. Names, tags and positions are set at once, while component fields, rects and
 * component edits are queued in `unread`. `ReadFields` comes last, once the objects hang in their
 * scene or template, because links are resolved by walking the finished hierarchy. The queue holds
 * plain pointers, so no queued component may be destroyed before then.
 */
#include "engine/assets/hierarchy_reader.h"

#include <bit>

#include <nlohmann/json.hpp>

#include "engine/assets/asset_store.h"
#include "engine/assets/link_reader.h"
#include "engine/assets/template.h"
#include "engine/core/type_builder.h"

namespace engine {
namespace {

/// The canvas registers the transform that the member "rect" asks for.
constexpr std::string_view RectTransformType = "RectTransform";

// Reads at once with the plain `ValueReader`, so it suits only values without links to objects,
// which may not exist yet.
template <class T>
T ReadPlain(const Json& json, const JsonPlace& place) {
    T result{};
    ValueReader().Read(json, Value(ValueTypeOf<T>(), &result), place);
    return result;
}

const Json& AsList(const Json& json, const JsonPlace& place) {
    if (!json.is_array()) place.Fail("a list is expected");
    return json;
}

std::unique_ptr<Object> CreateNamed(std::string_view name, const JsonPlace& place) {
    const TypeInfo* type = FindType(name);
    // A type that is registered but has no `create` counts as unknown here.
    if (!type || !type->create) place.Fail(fmt::format("unknown type \"{}\"", name));
    return type->create();
}

}

std::unique_ptr<Object> CreateTyped(const Json& json, const JsonPlace& place) {
    // `contains` is false for anything but a JSON object, so a number or a list fails here too.
    if (!json.contains("type")) place.Fail("an object with a \"type\" is expected");
    return CreateNamed(ReadPlain<std::string>(json["type"], place.Member("type")), place);
}

std::unique_ptr<SceneObject> HierarchyReader::Build(const Json& json, const std::string& parentPlace) {
    if (!json.is_object()) JsonPlace(parentPlace).Fail("an object is expected");
    // The label serves the error places, and "name" goes before "template". An object with only
    // the template "props/Lamp" below "scenes/City.json: /Street" gets the place
    // "scenes/City.json: /Street/props/Lamp".
    const Json* label = json.contains("name") ? &json["name"] : json.contains("template") ? &json["template"] : nullptr;
    if (!label || !label->is_string()) JsonPlace(parentPlace).Fail("an object needs a \"name\" or a \"template\"");

    const std::string place = parentPlace + "/" + label->get<std::string>();
    std::unique_ptr<SceneObject> object = Create(json, place);
    Apply(json, *object, place);
    return object;
}

std::unique_ptr<SceneObject> HierarchyReader::Create(const Json& json, const std::string& place) {
    const JsonPlace here(place);
    if (json.contains("template")) {
        const auto key = ReadPlain<std::string>(json["template"], here.Member("template"));
        const auto* original = dynamic_cast<Template*>(&LinkReader().Find(key, nullptr, here));
        if (!original) here.Fail(fmt::format("\"{}\" is no template", key));
        // `ReadTemplate` sets the root only after building, so a template without one is still
        // being built, and this object lies inside it, directly or through another template.
        if (!original->HasRoot()) here.Fail(fmt::format("the template \"{}\" holds itself", key));
        return CopyHierarchy(original->Root());
    }
    // The kind of transform is settled here because the constructor takes it; the content of
    // "rect" is read in the second pass. An instance of a template has returned above and does not
    // get a new transform.
    std::unique_ptr<Transform> transform;
    if (json.contains("rect")) transform.reset(static_cast<Transform*>(CreateNamed(RectTransformType, here).release()));
    // The empty name does not last: without a template, `Build` has insisted on a "name", which
    // `Apply` sets.
    return std::make_unique<SceneObject>("", std::move(transform));
}

void HierarchyReader::Apply(const Json& json, SceneObject& object, const std::string& place) {
    if (!json.is_object()) JsonPlace(place).Fail("an object is expected");
    for (auto member = json.begin(); member != json.end(); ++member) ApplyMember(member.key(), *member, object, place);
}

void HierarchyReader::ApplyMember(const std::string& name, const Json& json, SceneObject& object,
                                  const std::string& place) {
    const JsonPlace objectPlace(place);
    const JsonPlace here = objectPlace.Member(name);
    Transform& transform = object.GetTransform();

    if (name == "name") {
        object.SetName(ReadPlain<std::string>(json, here));
    } else if (name == "tag") {
        object.SetTag(ReadPlain<std::string>(json, here));
    } else if (name == "layer") {
        const LayerMask mask = ReadPlain<LayerMask>(json, here);
        // A mask may stand for several layers, but an object has one, so only a single name is
        // accepted. The index is that of the lowest set bit: bits 8 gives layer 3.
        if (!json.is_string()) here.Fail("the name of a layer is expected");
        object.SetLayer(std::countr_zero(mask.bits));
    } else if (name == "active") {
        object.SetActive(ReadPlain<bool>(json, here));
    } else if (name == "static") {
        object.SetStatic(ReadPlain<bool>(json, here));
    } else if (name == "position") {
        transform.SetLocalPosition(ReadPlain<Vector3>(json, here));
    } else if (name == "rotation") {
        transform.SetLocalRotation(ReadPlain<Quaternion>(json, here));
    } else if (name == "scale") {
        transform.SetLocalScale(json.is_number() ? Vector3(json.get<float>()) : ReadPlain<Vector3>(json, here));
    } else if (name == "rect") {
        // The transform is queued like any other component, and "rect" holds its fields.
        unread.push_back({&transform, &json, place + ".rect"});
    } else if (name == "components") {
        for (const Json& component : AsList(json, here)) AddComponent(component, object, place);
    } else if (name == "children") {
        // Each child is complete with its own children before it is attached. In an instance,
        // these join the children copied from the template.
        for (const Json& child : AsList(json, here)) object.AddChild(Build(child, place));
    } else if (name == "edit") {
        if (!json.is_object()) here.Fail("an object is expected");
        for (auto edit = json.begin(); edit != json.end(); ++edit) ApplyEdit(edit.key(), *edit, object, place);
    } else if (name != "template" && name != "//") {
        // "template" was used up by `Create`, and "//" holds a remark. Any other name is refused,
        // so that a misspelt member does not go unnoticed.
        objectPlace.Fail(fmt::format("an object has no member \"{}\"", name));
    }
}

void HierarchyReader::AddComponent(const Json& json, SceneObject& object, const std::string& place) {
    std::unique_ptr<Object> created = CreateTyped(json, JsonPlace(place));
    const std::string& typeName = created->Type().name;
    // An object has its transform from the start, so a second one is refused. The test runs while
    // `created` still owns the object, which is thus deleted on failure.
    if (!dynamic_cast<Component*>(created.get()) || dynamic_cast<Transform*>(created.get())) {
        JsonPlace(place).Fail(fmt::format("{} cannot be added as a component", typeName));
    }
    Component& component = object.AddComponent(std::unique_ptr<Component>(static_cast<Component*>(created.release())));
    unread.push_back({&component, &json, place + ":" + typeName});
}

// Changes one object or component inside an instance. The prefix makes the key a path from the
// instance: "Wheel" becomes "./Wheel", and ":Light" becomes "./:Light", the light on the instance
// itself.
void HierarchyReader::ApplyEdit(const std::string& path, const Json& json, SceneObject& instance,
                                const std::string& place) {
    const std::string editPlace = path.starts_with(':') ? place + path : place + "/" + path;
    Object& target = LinkReader(instance, nullptr).Find("./" + path, nullptr, JsonPlace(editPlace));
    if (auto* component = dynamic_cast<Component*>(&target)) {
        unread.push_back({component, &json, editPlace});
    } else {
        // The cast holds because a link that begins with "." is never an asset key, and `Find`
        // then returns either a component or an object.
        Apply(json, static_cast<SceneObject&>(target), editPlace);
    }
}

// Links start at each component's own object. Entries run in the order they were queued, so an
// edit comes after the fields queued before it. The queue is not emptied, so call this once.
// Templates loaded on the way use readers of their own and do not lengthen the queue.
void HierarchyReader::ReadFields(const Scene* scene) {
    for (const auto& [component, json, place] : unread) {
        LinkReader(component->Owner(), scene).ReadFields(*json, *component, JsonPlace(place), "type");
    }
}

}
