/*
 * Writes described records as compact JSON and reads them back through a lenient ValueReader.
 */
#include "engine/assets/record_json.h"

#include <nlohmann/json.hpp>

#include "engine/assets/value_json.h"

bool engine::IsJson(std::string_view text) {
    return Json::accept(text);
}

namespace engine::detail {
namespace {

struct LenientReader : ValueReader {
    LenientReader() { isLenient = true; }
};

}

std::string WriteRecord(const Value& record) {
    // Bytes that are not valid UTF-8 become the replacement character; the default handler would
    // throw on them.
    return ToJson(record).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void ReadRecord(std::string_view text, const Value& record) {
    const Described described(record);
    const JsonPlace place(described.Type().name);
    LenientReader().ReadFields(ParseJson(text, place), described, place);
}

}
