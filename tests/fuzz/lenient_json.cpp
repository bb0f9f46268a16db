// The input is an answer of the configuration service.

#include <algorithm>
#include <cstdint>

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

/// The lenient reader rounds fractions and keeps large numbers as texts.
bool HasOnlySmallIntegers(const json& value) {
    if (value.is_structured()) return std::all_of(value.begin(), value.end(), HasOnlySmallIntegers);
    if (!value.is_number()) return true;
    return value.is_number_integer() && value.get<double>() >= INT32_MIN && value.get<double>() <= INT32_MAX;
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
    if (strict.is_object() && HasOnlySmallIntegers(strict)) {
        Require(json::parse(Rewritten(strict.dump(1))) == strict, "sound JSON means what it means to a strict reader");
    }
}

}
