// The input is an answer of the configuration service.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

#include <nlohmann/json.hpp>

#include "remote/json/custom_json_utility.h"
#include "tests/fuzz/fuzz.h"

namespace fuzz {
namespace {

using nlohmann::json;
using Tolmark::Tools::CustomJsonUtility;

std::string Rewritten(std::string_view text) {
    return CustomJsonUtility::DictionaryToJson(CustomJsonUtility::JsonToDictionary(text));
}

/// As the lenient reader makes it of the text that the strict one writes.
std::optional<float> AsFloat(const json& number) {
    const std::string text = number.dump();
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// The lenient reader keeps as texts the integers beyond 32 bits and the numbers beyond a 32-bit float's range.
bool HasOnlyReadableNumbers(const json& value) {
    if (value.is_structured()) return std::all_of(value.begin(), value.end(), HasOnlyReadableNumbers);
    if (value.is_number_float()) return AsFloat(value).has_value();
    if (!value.is_number()) return true;
    return value.is_number_integer() && value.get<double>() >= INT32_MIN && value.get<double>() <= INT32_MAX;
}

/// Equal, but that the lenient reader rounds fractions to 32-bit floats. A float's text read again may round to
/// the float beside it.
bool MeansTheSame(const json& lenient, const json& strict) {
    if (strict.is_number_float()) {
        const std::optional<float> read = lenient.is_number_float() ? AsFloat(lenient) : std::nullopt;
        const float meant = *AsFloat(strict);
        return read && (*read == meant || std::nextafter(*read, meant) == meant);
    }
    if (!strict.is_structured()) return lenient == strict;
    if (lenient.type() != strict.type() || lenient.size() != strict.size()) return false;
    for (auto l = lenient.begin(), s = strict.begin(); s != strict.end(); ++l, ++s) {
        if ((strict.is_object() && l.key() != s.key()) || !MeansTheSame(*l, *s)) return false;
    }
    return true;
}

}

void Check(std::string_view input) {
    const auto map = CustomJsonUtility::TryJsonToDictionary(input);
    if (!map) {
        const auto openings = std::ranges::count(input, '[') + std::ranges::count(input, '{');
        return Require(openings >= CustomJsonUtility::DeepestNesting, "the reader gives up only on deep nesting");
    }

    const std::string written = CustomJsonUtility::DictionaryToJson(*map);
    Require(Rewritten(written) == written, "what is written reads back unchanged");

    const json strict = json::parse(input, nullptr, false);
    if (strict.is_object() && HasOnlyReadableNumbers(strict)) {
        Require(MeansTheSame(json::parse(Rewritten(strict.dump(1))), strict),
                "sound JSON means what it means to a strict reader");
    }
}

}
