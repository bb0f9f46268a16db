// The writing half of CustomJsonUtility.

#include <charconv>
#include <cmath>
#include <concepts>

#include "remote/json/custom_json_utility.h"

namespace Tolmark::Tools {
namespace {

struct Writer {
    void operator()(std::monostate) { json += "null"; }
    void operator()(const std::string& text) { json += '"' + text + '"'; }
    void operator()(bool flag) { json += flag ? "true" : "false"; }
    void operator()(std::int32_t number) { json += std::to_string(number); }
    void operator()(const JsonRecord& record) { json += record.json; }
    void operator()(const JsonValue& value) { std::visit(*this, value); }

    /// Always with a point, or the reader would take it for an integer, and never with an exponent, which readers
    /// of older versions took for the end of the number.
    void operator()(std::floating_point auto number) {
        if (!std::isfinite(number)) return (*this)(std::monostate());
        char digits[400];  // The smallest double has 324 decimals.
        const std::string_view text(digits,
                                    std::to_chars(digits, std::end(digits), number, std::chars_format::fixed).ptr);
        json += text;
        if (text.find('.') == text.npos) json += ".0";
    }

    void operator()(const JsonMember& member) {
        (*this)(member.key);
        json += ':';
        (*this)(member.value);
    }

    void operator()(const JsonMap& map) { Join('{', map.Members(), '}'); }
    void operator()(const JsonList& list) { Join('[', list, ']'); }

    template <class Element>
    void Join(char opening, const std::vector<Element>& elements, char closing) {
        json += opening;
        for (const Element& element : elements) {
            if (&element != &elements.front()) json += ',';
            (*this)(element);
        }
        json += closing;
    }

    std::string json;
};

template <class T>
std::string Write(const T& value) {
    Writer writer;
    writer(value);
    return std::move(writer.json);
}

}

std::string CustomJsonUtility::DictionaryToJson(const JsonMap& dictionary) {
    return Write(dictionary);
}

std::string CustomJsonUtility::SerializeValue(const JsonValue& value) {
    return Write(value);
}

}
