/*
 * Finds the names of enumeration values, and lets a Value copy itself into a new box, hand out
 * list elements and reach the object behind a reference.
 */
#include "engine/core/value.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/ref.h"

namespace engine {

std::string_view EnumInfo::NameOf(int value) const {
    for (const Entry& entry : entries) {
        if (entry.value == value) return entry.name;
    }
    return {};
}

Value Value::Clone() const {
    Value copy(*type);
    copy.Assign(*this);
    return copy;
}

Value Value::At(std::size_t index) const {
    if (index >= Size()) throw std::out_of_range(fmt::format("There is no entry {} in a list of {}.", index, Size()));
    Value element(*type->element, type->at(data, index));
    // Sharing the box keeps the list's memory alive while the element is held; for a view the box
    // is empty and the owner must see to that.
    element.box = box;
    return element;
}

Object* Value::Target() const {
    return static_cast<const AnyRef*>(data)->GetObject();
}

void Value::SetTarget(Object* object) const {
    *static_cast<AnyRef*>(data) = AnyRef(object);
}

}
