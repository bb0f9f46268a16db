// The reading half of CustomJsonUtility. Every rule takes what it has read off the front of `rest`.

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "remote/json/custom_json_utility.h"
#include "remote/text/characters.h"

namespace Tolmark::Tools {
namespace {

JsonValue ParseValue(std::string_view& rest, int depth);

template <char32_t Separator>
void SkipBlanksAnd(std::string_view& rest) {
    SkipWhile(rest, [](char32_t character) { return character == Separator || IsWhiteSpace(character); });
}

void SkipUpTo(std::string_view& rest, std::string_view stops) {
    rest.remove_prefix(std::min(rest.find_first_of(stops), rest.size()));
}

bool Take(std::string_view& rest, std::string_view word) {
    if (!rest.starts_with(word)) return false;
    rest.remove_prefix(word.size());
    return true;
}

/// The next string, whatever stands before it.
std::optional<std::string> ParseString(std::string_view& rest) {
    SkipUpTo(rest, "\"");
    for (std::size_t end = 1; end < rest.size(); end += rest[end] == '\\' ? 2 : 1) {
        if (rest[end] != '"') continue;
        const std::string_view text = rest.substr(1, end - 1);
        rest.remove_prefix(end + 1);
        return std::string(text);
    }
    rest = {};
    return std::nullopt;
}

template <class Number>
JsonValue NumberOrText(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error == std::errc() && end == text.data() + text.size()) return number;
    return std::string(text);
}

/// An 'e' or 'E', a sign if any, and digits. Without digits the 'e' is no part of the number.
bool TakeExponent(std::string_view& rest) {
    std::string_view exponent = rest;
    if (!Take(exponent, "e") && !Take(exponent, "E")) return false;
    if (!Take(exponent, "-")) Take(exponent, "+");
    const std::size_t beforeDigits = exponent.size();
    SkipWhile(exponent, IsDecimalDigit);
    if (exponent.size() == beforeDigits) return false;
    rest = exponent;
    return true;
}

/// Nothing if no number begins here.
std::optional<JsonValue> ParseNumber(std::string_view& rest) {
    const std::string_view start = rest;
    Take(rest, "-");
    SkipWhile(rest, IsDecimalDigit);
    if (rest.size() == start.size()) return std::nullopt;

    const bool hasPoint = Take(rest, ".");
    SkipWhile(rest, IsDecimalDigit);
    const bool hasExponent = TakeExponent(rest);
    const std::string_view text = start.substr(0, start.size() - rest.size());
    return hasPoint || hasExponent ? NumberOrText<float>(text) : NumberOrText<std::int32_t>(text);
}

/// White space, a separator, a closing bracket or the end of the text.
bool IsValueEnd(std::string_view rest) {
    if (rest.empty()) return true;
    const char32_t next = engine::TakeCodePoint(rest);
    return next == ',' || next == '}' || next == ']' || IsWhiteSpace(next);
}

int Deeper(int depth) {
    if (depth < CustomJsonUtility::DeepestNesting) return depth + 1;
    throw std::runtime_error(fmt::format("The text is nested more than {} levels deep.", depth));
}

/// What a number runs into, as the e in 1e}, is read as an unreadable value is: in a list it is an element of its
/// own, here it is passed over. Left for the next key, it would have the string rule look past the '}'.
JsonValue ParseMemberValue(std::string_view& rest, int depth) {
    std::optional<JsonValue> number = ParseNumber(rest);
    if (!number) return ParseValue(rest, depth);
    if (!IsValueEnd(rest)) SkipUpTo(rest, ",}]");
    return std::move(*number);
}

JsonMap ParseObject(std::string_view& rest, int depth) {
    JsonMap map;
    SkipWhile(rest, IsWhiteSpace);
    while (!Take(rest, "}")) {
        std::optional<std::string> key = ParseString(rest);
        if (!key) break;
        SkipBlanksAnd<':'>(rest);
        map.Set(std::move(*key), ParseMemberValue(rest, depth));
        SkipBlanksAnd<','>(rest);
    }
    return map;
}

JsonList ParseArray(std::string_view& rest, int depth) {
    JsonList list;
    SkipWhile(rest, IsWhiteSpace);
    // A '}' ends a list that was never closed, and is left for the object around it.
    while (!rest.empty() && !rest.starts_with('}') && !Take(rest, "]")) {
        list.push_back(ParseValue(rest, depth));
        SkipBlanksAnd<','>(rest);
    }
    return list;
}

JsonValue ParseValue(std::string_view& rest, int depth) {
    if (Take(rest, "{")) return ParseObject(rest, Deeper(depth));
    if (Take(rest, "[")) return ParseArray(rest, Deeper(depth));
    if (rest.starts_with('"')) {
        std::optional<std::string> text = ParseString(rest);
        return text ? JsonValue(std::move(*text)) : JsonValue();
    }
    if (std::optional<JsonValue> number = ParseNumber(rest)) return std::move(*number);
    if (Take(rest, "true")) return true;
    if (Take(rest, "false")) return false;
    if (!Take(rest, "null")) SkipUpTo(rest, ",}]");
    return {};
}

/// The top level: no brace ends it, and a last key without a value is dropped.
JsonMap ParseJsonToDictionary(std::string_view rest) {
    JsonMap map;
    while (std::optional<std::string> key = ParseString(rest)) {
        SkipBlanksAnd<':'>(rest);
        if (rest.empty()) break;
        map.Set(std::move(*key), ParseValue(rest, 1));
    }
    return map;
}

}

std::optional<JsonMap> CustomJsonUtility::TryJsonToDictionary(std::string_view json) {
    try {
        json = Trim(json);
        if (json.starts_with('{') && json.ends_with('}')) json = json.substr(1, json.size() - 2);
        return ParseJsonToDictionary(json);
    } catch (const std::exception& failure) {
        engine::LogError("Failed to parse JSON to dictionary: {}", failure.what());
        return std::nullopt;
    }
}

}
