#pragma once

#include <optional>

#include "remote/json/json_value.h"

namespace Tolmark::Tools {

/// Reads JSON objects leniently, skipping what it cannot read, and writes them back compactly. Strings are never
/// decoded or escaped, so that one read and written again comes out unchanged.
class CustomJsonUtility {
public:
    CustomJsonUtility() = delete;

    /// The reader gives up on anything nested deeper.
    static constexpr int DeepestNesting = 256;

    /// If the reader gives up, it logs an error and the map is empty.
    static JsonMap JsonToDictionary(std::string_view json) { return TryJsonToDictionary(json).value_or(JsonMap()); }
    /// The same, with nothing for a text that the reader gave up on.
    static std::optional<JsonMap> TryJsonToDictionary(std::string_view json);

    static std::string DictionaryToJson(const JsonMap& dictionary);
    static std::string SerializeValue(const JsonValue& value);
};

}

namespace Tolmark::Core {

using CustomJsonUtility = Tools::CustomJsonUtility;

}
