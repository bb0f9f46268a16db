/*
 * Walks from an object's field down through records and lists by index, starting from the object
 * at each read.
 */
#include "engine/canvas/inspector/field_path.h"

namespace engine {

FieldPath FieldPath::Then(std::size_t index) const {
    FieldPath longer = *this;
    longer.steps.push_back(index);
    return longer;
}

std::optional<Value> FieldPath::Read() const {
    return object ? Follow(Described(*object).Read(*field)) : std::nullopt;
}

std::optional<Value> FieldPath::Follow(Value value) const {
    for (const std::size_t index : steps) {
        // A record's members are fixed by its type, while a list may have shrunk since the path
        // was made, so a list index past the end gives nothing.
        if (value.Kind() == ValueKind::Record) {
            const Described record(value);
            value = record.Read(record.Type().members.at(index));
        } else if (index < value.Size()) {
            value = value.At(index);
        } else {
            return {};
        }
    }
    return value;
}

}
