/*
 * Resolves the links in JSON values to live objects, components, assets and methods.
 * `ReadReference` and `ReadEvent` step in where a `ValueReader` meets a reference or an event, and
 * both rely on `Find`. It loads an asset for a key and walks the hierarchy for a path. The walk
 * sees only what is already attached, so the objects must be built before their links are read.
 * Failures are reported at the place of the link.
 */
#include "engine/assets/link_reader.h"

#include <algorithm>
#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/assets/asset_store.h"

namespace engine {
namespace {

// The first character decides: "./Door" is a child of the object, while plain "Door" is an asset
// key.
bool IsPath(std::string_view link) {
    return link.starts_with('.') || link.starts_with('/') || link.starts_with(':');
}

/// "AudioSource" is the first of that type, "AudioSource[1]" the second.
Component& FindComponent(const SceneObject& object, std::string_view name, const JsonPlace& place) {
    // Without a bracket this is the full length, so the whole name is the type.
    const std::size_t bracket = std::min(name.find('['), name.size());
    int skip = 0;
    if (bracket < name.size()) std::from_chars(name.data() + bracket + 1, name.data() + name.size(), skip);

    const std::string_view typeName = name.substr(0, bracket);
    // Asked for separately, because the exact comparison of types below would not match a
    // `RectTransform`. An index is ignored here.
    if (typeName == "Transform") return object.GetTransform();
    const TypeInfo* type = FindType(typeName);
    for (const auto& component : object.Components()) {
        // `skip` goes down only at a component of the right type. For "[1]" the first match sees 1
        // and the second sees 0 and is returned. An unknown type matches nothing and ends in the
        // failure below.
        if (&component->Type() == type && skip-- == 0) return *component;
    }
    place.Fail(fmt::format("\"{}\" has no component {}", object.Name(), name));
}

// The number of values must agree too. Two references match whatever their classes; other types
// must be the same one.
bool Takes(const MethodInfo& method, std::span<const ValueType* const> values) {
    return std::ranges::equal(method.parameters, values, [](const ValueType* a, const ValueType* b) {
        return a == b || (a->kind == ValueKind::Reference && b->kind == ValueKind::Reference);
    });
}

}

SceneObject& LinkReader::FindObject(std::string_view path, const JsonPlace& place) const {
    if (!self) place.Fail("a data asset cannot refer to a scene object");

    // Null stands for the scene's top, which is no object.
    SceneObject* object = !path.starts_with('/') ? self : scene ? nullptr : &self->Root();
    for (std::string_view rest = path; !rest.empty();) {
        const std::string_view step = rest.substr(0, rest.find('/'));
        // The slash goes with the step, except after the last one: for "Gun", min(4, 3) removes
        // just 3 characters.
        rest.remove_prefix(std::min(step.size() + 1, rest.size()));
        // Empty steps come from a leading, doubled or trailing slash.
        if (step.empty() || step == ".") continue;
        if (step == "..") {
            // With a scene, going up from a root object leads to the top, so "../Lamp" finds
            // another root. Without one there is nothing above the root. This keeps the rule that
            // `object` is null only when `scene` is set, which the choice of candidates needs.
            if (!object || (!object->Parent() && !scene)) place.Fail(fmt::format("\"{}\" leads too far up", path));
            object = object->Parent().Get();
            continue;
        }
        const SceneObject::List& candidates = object ? object->Children() : scene->Roots();
        // Of several children with the same name, the first is taken.
        const auto found = std::ranges::find_if(candidates, [&](const auto& child) { return child->Name() == step; });
        if (found == candidates.end()) place.Fail(fmt::format("there is no object \"{}\" in \"{}\"", step, path));
        object = found->get();
    }
    // "/" in a scene ends at the top, for example.
    if (!object) place.Fail(fmt::format("\"{}\" names no object", path));
    return *object;
}

// For "./Turret:AudioSource" the object is "./Turret" and the component "AudioSource". For
// ":AudioSource" the object path is empty, which leaves the object itself.
Object& LinkReader::Find(std::string_view link, const ValueType* wanted, const JsonPlace& place) const {
    if (!IsPath(link)) {
        try {
            return Assets().LoadAny(std::string(link));
        } catch (const DataError& error) {
            // Reported again so that the message names the place of the link as well as what went
            // wrong with the asset.
            place.Fail(error.what());
        }
    }

    const std::size_t colon = link.find(':');
    SceneObject& object = FindObject(link.substr(0, colon), place);
    if (colon != std::string_view::npos) return FindComponent(object, link.substr(colon + 1), place);
    // The object itself has precedence; its components are tried only if it does not fit. If none
    // fits either, the object is returned, and `ReadReference` reports the mismatch.
    if (wanted && !wanted->accepts(object)) {
        for (const auto& component : object.Components()) {
            if (wanted->accepts(*component)) return *component;
        }
    }
    return object;
}

void LinkReader::ReadReference(const Json& json, const Value& value, const JsonPlace& place) {
    if (!json.is_string()) place.Fail("a path or an asset key is expected");
    const auto& link = json.get_ref<const std::string&>();
    Object& target = Find(link, &value.Type(), place);
    if (!value.Type().accepts(target)) {
        place.Fail(fmt::format("\"{}\" names no {}", link, SimpleTypeName(*value.Type().target)));
    }
    value.SetTarget(&target);
}

void LinkReader::ReadEvent(const Json& json, const Value& value, const JsonPlace& place) {
    if (!json.is_array()) place.Fail("a list of calls is expected");
    std::vector<WiredCall> calls;
    for (std::size_t i = 0; i < json.size(); ++i) calls.push_back(ReadCall(json[i], value.Type(), place.Entry(i)));
    // The new list replaces the old one, including calls copied from a template. It is stored only
    // when every call could be read, so a failure leaves the event as it was.
    value.Event().wiredCalls = std::move(calls);
}

WiredCall LinkReader::ReadCall(const Json& json, const ValueType& event, const JsonPlace& place) {
    const bool hasConstant = json.is_array() && json.size() == 2;
    // A list of any other length stays as it is, yields the empty text and fails for want of a
    // dot.
    const Json& call = hasConstant ? json[0] : json;
    const std::string_view text = call.is_string() ? std::string_view(call.get_ref<const std::string&>()) : "";
    // The last dot counts, since paths contain dots themselves: "./Door:Lock.Open" is the method
    // "Open" of "./Door:Lock".
    const std::size_t dot = text.rfind('.');
    if (dot == std::string_view::npos) place.Fail("a call is \"target.Method\" or [\"target.Method\", constant]");
    const std::string_view name = text.substr(dot + 1);
    Object& target = Find(text.substr(0, dot), nullptr, place);

    const auto findMethod = [&](auto fits) -> const MethodInfo* {
        for (const MethodInfo& method : target.Type().methods) {
            if (method.name == name && fits(method)) return &method;
        }
        return nullptr;
    };
    // Checked apart from the parameters, so that a wrong name and wrong values give different
    // messages.
    if (!findMethod([](const MethodInfo&) { return true; })) {
        place.Fail(fmt::format("{} has no method \"{}\"", target.Type().name, name));
    }

    if (hasConstant) {
        const MethodInfo* method = findMethod([](const MethodInfo& candidate) {
            return candidate.parameters.size() == 1 && candidate.parameters[0]->create;
        });
        if (!method) place.Fail(fmt::format("\"{}\" takes no constant", name));
        const Value constant(*method->parameters[0]);
        // Read by this same reader, so the constant may itself be a link.
        Read(json[1], constant, place);
        return {target, method, constant};
    }

    // The method that takes most of the event's values, counted from the first.
    for (std::size_t count = event.arguments.size() + 1; count-- > 0;) {
        // For an event with two values, `count` runs through 2, 1 and 0, so a method without
        // parameters is the last choice. Starting one too high and decreasing in the condition
        // lets the unsigned count reach 0 and stop.
        const auto fits = [&](const MethodInfo& candidate) { return Takes(candidate, event.arguments.first(count)); };
        if (const MethodInfo* method = findMethod(fits)) return {target, method};
    }
    place.Fail(fmt::format("\"{}\" does not take the values of this event", name));
}

}
