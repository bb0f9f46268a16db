/*
 * Keeps members in the order of their first `Set`, with an index by key: setting a, b, a leaves a,
 * b with a's newer value.
 */
#include "remote/json/json_value.h"

namespace Tolmark::Tools {

void JsonMap::Set(std::string key, JsonValue value) {
    // The key is copied into the index here, which leaves the original free to be moved below.
    const auto [position, isNew] = positions.try_emplace(key, members.size());
    if (isNew) members.push_back({std::move(key)});
    members[position->second].value = std::move(value);
}

const JsonValue* JsonMap::Find(std::string_view key) const {
    const auto position = positions.find(key);
    return position == positions.end() ? nullptr : &members[position->second].value;
}

}
