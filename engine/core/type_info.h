#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/member_pointer.h"
#include "engine/core/object.h"
#include "engine/core/value.h"

namespace engine {

/// A method or setter that scene data and tools can call by name.
struct MethodInfo {
    void Call(Object& object, const void* const* arguments) const { thunk(pointer, object, arguments); }

    std::string_view name;
    std::span<const ValueType* const> parameters;
    void (*thunk)(const detail::MemberPointer&, Object&, const void* const*);
    detail::MemberPointer pointer;
};

enum class MemberRole {
    Field,     ///< Authored: loaded from data and copied with a template.
    State,     ///< Run-time state: can be watched, is never authored.
    Property,  ///< Computed by a getter.
};

struct MemberInfo {
    struct Range {
        float min, max;
    };

    std::string_view name;
    const ValueType* type;
    MemberRole role;
    std::string_view heading;  ///< Set on the first member of a group.
    std::optional<Range> range;
    Value (*read)(const MemberInfo&, void* owner);
    detail::MemberPointer pointer;
};

/// What a type said about itself in `Describe`.
struct TypeInfo {
    const MemberInfo* FindMember(std::string_view memberName) const;
    /// The method that takes one value of the member's type under the member's name.
    const MethodInfo* FindSetter(const MemberInfo& member) const;

    std::string name;
    std::string fullName;
    std::vector<MemberInfo> members;
    std::vector<MethodInfo> methods;
    std::unique_ptr<Object> (*create)() = nullptr;  ///< Null for records and abstract types.
};

/// An object or a record together with its description.
class Described {
public:
    Described(Object& described) : type(&described.Type()), data(&described), object(&described) {}
    /// The value must be of the kind `Record`.
    explicit Described(const Value& record) : type(&record.Type().record()), data(record.Data()) {}

    const TypeInfo& Type() const { return *type; }

    /// A view of a field or of state, and a copy of a property's value.
    Value Read(const MemberInfo& member) const { return member.read(member, data); }
    /// Goes through the setter if there is one. Throws `ArgumentError` for a property without one.
    void Write(const MemberInfo& member, const Value& value) const;

private:
    const TypeInfo* type;
    void* data;
    Object* object = nullptr;
};

/// Makes the type known by its full name, and by its simple name unless an earlier type has taken that.
void RegisterType(const std::type_info& id, const TypeInfo& type);
/// Null if no registered type has this simple or full name.
const TypeInfo* FindType(std::string_view name);
/// A description without members if the type is not registered.
const TypeInfo& FindType(const std::type_info& id);

}
