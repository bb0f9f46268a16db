#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Tolmark::Tools {

struct JsonMember;
struct JsonValue;

/// Keeps its keys in the order in which they were first set.
class JsonMap {
public:
    /// Replaces the value of an existing key in place.
    void Set(std::string key, JsonValue value);
    /// Null if there is no such key.
    const JsonValue* Find(std::string_view key) const;

    const std::vector<JsonMember>& Members() const { return members; }

private:
    std::vector<JsonMember> members;
    std::map<std::string, std::size_t, std::less<>> positions;
};

using JsonList = std::vector<JsonValue>;

/// A plain record as `engine::RecordToJson` wrote it.
struct JsonRecord {
    std::string json;
};

/// Absent by default. A text is raw: its escape sequences are as they were written. The reader never makes a `double`
/// or a record.
struct JsonValue
    : std::variant<std::monostate, std::string, bool, std::int32_t, float, double, JsonMap, JsonList, JsonRecord> {
    using variant::variant;
};

struct JsonMember {
    std::string key;
    JsonValue value;
};

}
