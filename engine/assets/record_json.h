#pragma once

#include <string>
#include <string_view>

#include "engine/assets/data_error.h"
#include "engine/core/type_builder.h"

/// Plain records to and from JSON text, by their `Describe`.
namespace engine {

namespace detail {
std::string WriteRecord(const Value& record);
void ReadRecord(std::string_view text, const Value& record);
}

/// Whether the text is one well-formed JSON value, of any kind.
bool IsJson(std::string_view text);

/// Compact, with the members in the order of the description.
template <class Record>
std::string RecordToJson(const Record& record) {
    return detail::WriteRecord(Value(ValueTypeOf<Record>(), const_cast<Record*>(&record)));
}

/// Members that the record lacks are passed over, and missing or null ones keep their defaults. Throws `DataError` for
/// text that is no JSON object and for a value of the wrong type.
template <class Record>
Record RecordFromJson(std::string_view text) {
    Record record;
    detail::ReadRecord(text, Value(ValueTypeOf<Record>(), &record));
    return record;
}

}
