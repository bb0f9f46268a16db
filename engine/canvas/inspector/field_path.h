#pragma once

#include <optional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/type_info.h"

namespace engine {

/// The way from an object to a value somewhere in one of its fields. It is walked anew at each use, so it survives
/// the resizing of lists and the end of the object.
class FieldPath {
public:
    FieldPath(Ref<Object> owner, const MemberInfo& ownField) : object(std::move(owner)), field(&ownField) {}

    /// One step further: to a record's member or to a list's entry.
    FieldPath Then(std::size_t index) const;

    /// A view of the value; nothing if it is gone.
    std::optional<Value> Read() const;

    /// Lets the function change the value, and writes the field through its setter. Nothing happens if it is gone.
    template <class Function>
    void Edit(Function function) const {
        if (!Read()) return;
        const Described owner(*object);
        const Value copy = owner.Read(*field).Clone();
        function(*Follow(copy));
        owner.Write(*field, copy);
    }

private:
    std::optional<Value> Follow(Value value) const;

    Ref<Object> object;
    const MemberInfo* field;
    std::vector<std::size_t> steps;
};

}
