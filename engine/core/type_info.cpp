/*
 * Finds described members and setters by name, writes values through them, and keeps one
 * process-wide registry that leads from a name or a C++ type id to a description. RegisterType
 * fills the registry and both FindType overloads read it. The registry stores pointers, so a
 * registered description must stay in place for as long as it can be looked up.
 */
#include "engine/core/type_info.h"

#include <map>
#include <typeindex>
#include <unordered_map>

#include "engine/core/errors.h"

namespace engine {
namespace {

struct Registry {
    std::map<std::string, const TypeInfo*, std::less<>> byName;
    std::unordered_map<std::type_index, const TypeInfo*> byId;
    std::unordered_map<std::type_index, TypeInfo> undescribed;
};

Registry& GetRegistry() {
    static Registry registry;
    return registry;
}

}

const MemberInfo* TypeInfo::FindMember(std::string_view memberName) const {
    for (const MemberInfo& member : members) {
        if (member.name == memberName) return &member;
    }
    return nullptr;
}

const MethodInfo* TypeInfo::FindSetter(const MemberInfo& member) const {
    for (const MethodInfo& method : methods) {
        // Value types are compared by address, which works because ValueTypeOf keeps a single one
        // for each type.
        if (method.name == member.name && method.parameters.size() == 1 && method.parameters[0] == member.type) {
            return &method;
        }
    }
    return nullptr;
}

void Described::Write(const MemberInfo& member, const Value& value) const {
    if (const MethodInfo* setter = type->FindSetter(member)) {
        const void* argument = value.Data();
        setter->Call(*object, &argument);
    } else if (member.role == MemberRole::Property) {
        throw ArgumentError(type->name + "." + std::string(member.name) + " cannot be written.");
    } else {
        // A field or state reads as a view, so the assignment lands in the object itself.
        Read(member).Assign(value);
    }
}

void RegisterType(const std::type_info& id, const TypeInfo& type) {
    Registry& registry = GetRegistry();
    // An entry that exists is kept: once a::Door has the name Door, registering b::Door leaves it
    // there, and the second type is found by its full name.
    registry.byId.emplace(id, &type);
    registry.byName.emplace(type.fullName, &type);
    registry.byName.emplace(type.name, &type);
}

const TypeInfo* FindType(std::string_view name) {
    const auto found = GetRegistry().byName.find(name);
    return found == GetRegistry().byName.end() ? nullptr : found->second;
}

const TypeInfo& FindType(const std::type_info& id) {
    Registry& registry = GetRegistry();
    if (const auto found = registry.byId.find(id); found != registry.byId.end()) return *found->second;
    // Map nodes stay put when the table grows, so a reference handed out earlier remains valid.
    const auto [entry, isNew] = registry.undescribed.try_emplace(id);
    if (isNew) entry->second = {.name = SimpleTypeName(id), .fullName = FullTypeName(id)};
    return entry->second;
}

}
