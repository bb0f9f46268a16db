/*
 * Resolves dotted paths to values in the current world, then reads, writes or calls what they lead
 * to. Follow takes a path step by step, and each step gives a Location: a value together with a
 * function that commits changes to it. A write changes the value and then commits, which runs back
 * through the enclosing values to the member they were read from. Reads do not commit.
 */
#include "tools/playtest/value_path.h"

#include <charconv>
#include <functional>

#include <nlohmann/json.hpp>

#include "engine/assets/link_reader.h"
#include "engine/core/type_builder.h"
#include "engine/core/world.h"

namespace playtest {
namespace {

using namespace engine;

/// A value on the way along a path. It is a copy: `commit` writes a change to it back into its object.
struct Location {
    // This may be a view into an enclosing copy that `commit` keeps alive, so the two must be kept
    // together.
    Value value;
    std::function<void()> commit;
};

// Starts a new chain of commits. A step into one of the object's members brings its own commit, so
// the one that throws is met only when the object itself is written.
Location LocationOf(Object& object) {
    const Value reference(ValueTypeOf<Ref<Object>>());
    reference.SetTarget(&object);
    return {reference, [] { throw ArgumentError("An object cannot be written."); }};
}

Component* FindComponent(const SceneObject& object, std::string_view typeName) {
    // The transform is reached through its own accessor, so its name is tested before the
    // component list.
    if (typeName == "Transform") return &object.GetTransform();
    for (const auto& component : object.Components()) {
        if (component->Type().name == typeName) return component.get();
    }
    return nullptr;
}

Location FindStart(std::string_view step) {
    Object* found = nullptr;
    // The search starts at 1 to skip the leading slash: "/Hud/Gauge" gives "/Hud", and "/Hud"
    // stays whole.
    const std::string_view root = step.substr(0, step.find('/', 1));
    World::Current().Visit(Search::IncludeInactive, [&](SceneObject& object) {
        if (!step.starts_with('/')) {
            found = FindComponent(object, step);
        } else if (!object.Parent() && object.Name() == root.substr(1)) {
            // Only a root object is compared by name; the link reader finds the rest of the path
            // from there.
            found = &LinkReader(object, object.GetScene()).Find(step, nullptr, JsonPlace(step));
        }
        // The visit goes on while nothing is found, so the first match in its order wins, even if
        // inactive.
        return !found;
    });
    if (!found) throw ArgumentError(fmt::format("The scene has no {}.", step));
    return LocationOf(*found);
}

Location StepIntoObject(Object& object, std::string_view step) {
    // Members come first, so a field hides a component type of the same name.
    if (const MemberInfo* member = object.Type().FindMember(step)) {
        const Described described(object);
        // The clone keeps changes away from the object until the commit. The returned value and
        // the one held by the commit share the clone's data, which is how an edit reaches Write.
        const Value copy = described.Read(*member).Clone();
        return {copy, [=] { described.Write(*member, copy); }};
    }

    const auto* component = dynamic_cast<Component*>(&object);
    auto* owner = component ? &component->Owner() : dynamic_cast<SceneObject*>(&object);
    // The step "SceneObject" leads from a component to its owner. Any other name is searched for
    // in the owner and everything below it.
    Object* found = step == "SceneObject" ? owner : nullptr;
    if (owner && !found) {
        owner->Visit(Search::IncludeInactive,
                     [&](SceneObject& below) { return !(found = FindComponent(below, step)); });
    }
    if (!found) throw ArgumentError(fmt::format("{} has no field or component {}.", object.Type().name, step));
    return LocationOf(*found);
}

std::size_t ParseIndex(std::string_view step) {
    const std::size_t axis = std::string_view("xyzw").find(step);
    // The length matters, because find would also accept "xy" or an empty step.
    if (step.size() == 1 && axis != std::string_view::npos) return axis;
    std::size_t index = 0;
    const auto [end, error] = std::from_chars(step.begin(), step.end(), index);
    // Parsing stops at the first character that is no digit, so "12a" is refused by the test of
    // the end. A minus sign is refused because the index is unsigned.
    if (error != std::errc() || end != step.end()) throw ArgumentError(fmt::format("\"{}\" is no index.", step));
    return index;
}

Location Step(const Location& from, std::string_view step) {
    const Value& value = from.value;
    // For A.list.2.x, the commit of x calls that of element 2, which calls that of the list, which
    // writes the whole list back.
    const auto commit = [from] { from.commit(); };  // Also keeps the copy that the part is a view of.
    switch (value.Kind()) {
        case ValueKind::Reference:
            if (!value.Target()) throw NullReferenceError(fmt::format("The reference before {} is null.", step));
            return StepIntoObject(*value.Target(), step);
        case ValueKind::List: return {value.At(ParseIndex(step)), commit};
        case ValueKind::Record: {
            const Described record(value);
            if (const MemberInfo* member = record.Type().FindMember(step)) return {record.Read(*member), commit};
            break;
        }
        case ValueKind::Vector:
        case ValueKind::Color:
            // A letter can be valid and still too far: z is 2, which a vector of two floats does
            // not have.
            if (ParseIndex(step) >= value.Floats().size()) break;
            // Points at the float inside the enclosing value, so a write changes that value in
            // place and the commit carries it on.
            return {Value(ValueTypeOf<float>(), &value.Floats()[ParseIndex(step)]), commit};
        default: break;
    }
    throw ArgumentError(fmt::format("The value has no part {}.", step));
}

Location Follow(std::string_view path) {
    const std::size_t dot = path.rfind('.');
    // Splits at the last dot and resolves everything before it first: "/Hud/Gauge.size.x" is x of
    // "/Hud/Gauge.size". The recursion ends at a path without dots.
    return dot == std::string_view::npos ? FindStart(path) : Step(Follow(path.substr(0, dot)), path.substr(dot + 1));
}

/// The method that the path's last step names, with its object; no method if there is none.
std::pair<Object*, const MethodInfo*> FindMethod(std::string_view path, std::size_t parameterCount) {
    const std::size_t dot = path.rfind('.');
    if (dot == std::string_view::npos) return {};
    // An earlier step that leads nowhere throws here; only a last step that names no fitting
    // method gives the empty result.
    const Location owner = Follow(path.substr(0, dot));
    Object* object = owner.value.Kind() == ValueKind::Reference ? owner.value.Target() : nullptr;
    if (!object) return {};
    for (const MethodInfo& method : object->Type().methods) {
        // The number of parameters is part of the match, so a method of the same name with another
        // count is passed over.
        if (method.name == path.substr(dot + 1) && method.parameters.size() == parameterCount) return {object, &method};
    }
    return {};
}

void ReadInto(const Value& value, const Json& json, std::string_view path) {
    // For a reference, text that starts with a slash is a path to an object in the scene.
    // Everything else goes to the link reader.
    if (value.Kind() == ValueKind::Reference && json.is_string() && json.get<std::string>().starts_with('/')) {
        Object& target = FindPath(json.get<std::string>());
        // Tested before the target is set, so a reference never gets an object its type does not
        // accept.
        if (!value.Type().accepts(target)) JsonPlace(path).Fail("the object is of the wrong type");
        value.SetTarget(&target);
    } else {
        LinkReader().Read(json, value, JsonPlace(path));
    }
}

}

Json ReadPath(std::string_view path) {
    const Location location = Follow(path);
    return ToJson(location.value);
}

void WritePath(std::string_view path, const Json& json) {
    // A method of one parameter is preferred to a field of that name, provided a value of the
    // parameter's type can be created.
    if (const auto [object, method] = FindMethod(path, 1); method && method->parameters[0]->create) {
        const Value argument(*method->parameters[0]);
        ReadInto(argument, json, path);
        const void* address = argument.Data();
        // Call takes an array of argument addresses, here an array of one, and `argument` must
        // live until it returns.
        method->Call(*object, &address);
    } else {
        const Location location = Follow(path);
        ReadInto(location.value, json, path);
        // Reached only if the JSON was read without an exception, so a bad value leaves the member
        // as it was.
        location.commit();
    }
}

void CallPath(std::string_view path) {
    const auto [object, method] = FindMethod(path, 0);
    if (!method) throw ArgumentError(fmt::format("{} is no method without parameters.", path));
    method->Call(*object, nullptr);
}

Object& FindPath(std::string_view path) {
    const Location location = Follow(path);
    // A path that ends at a plain value, or at a null reference, names no object and throws.
    Object* object = location.value.Kind() == ValueKind::Reference ? location.value.Target() : nullptr;
    if (!object) throw ArgumentError(fmt::format("{} names no object.", path));
    return *object;
}

}
