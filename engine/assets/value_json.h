#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/type_info.h"

namespace engine {

using Json = nlohmann::ordered_json;

/// A place in a file, for error texts. It refers to the place that it was made from, which must outlive it.
class JsonPlace {
public:
    explicit JsonPlace(std::string_view start) : name(start) {}

    JsonPlace Member(std::string_view memberName) const { return {this, memberName, 0}; }
    JsonPlace Entry(std::size_t entryIndex) const { return {this, {}, entryIndex}; }

    /// Throws a `DataError` that names the place.
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    JsonPlace(const JsonPlace* from, std::string_view step, std::size_t entry)
        : outer(from), name(step), index(entry) {}

    std::string Text() const;

    const JsonPlace* outer = nullptr;
    std::string_view name;
    std::size_t index = 0;
};

/// Fills described values from JSON. Whatever does not fit is a `DataError`.
class ValueReader {
public:
    virtual ~ValueReader() = default;

    void Read(const Json& json, const Value& value, const JsonPlace& place);
    /// Reads the members of a JSON object into the fields of the same names, but for the one member to skip.
    void ReadFields(const Json& json, const Described& target, const JsonPlace& place, std::string_view skip = {});

protected:
    virtual void ReadReference(const Json& json, const Value& value, const JsonPlace& place);
    virtual void ReadEvent(const Json& json, const Value& value, const JsonPlace& place);

    /// Whether members without a field are passed over, and null leaves a value as it is.
    bool isLenient = false;

private:
    void ReadRecord(const Json& json, const Value& value, const JsonPlace& place);
};

/// Vectors are arrays, enumerations are numbers, and a reference is its object's name or null.
Json ToJson(const Value& value);

/// Throws `DataError`, also for nesting so deep that handling it could overflow the stack.
Json ParseJson(std::string_view text, const JsonPlace& place);

}
