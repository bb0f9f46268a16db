/*
 * Splits a command line into words by shrinking a view from the front. Between calls the view is
 * empty or starts at a word, which is what lets IsEmpty and Peek be so simple.
 */
#include "tools/playtest/arguments.h"

#include <nlohmann/json.hpp>

#include "engine/core/errors.h"
#include "engine/core/number_text.h"

namespace playtest {
namespace {

constexpr std::string_view Blanks = " \t\r";

}

std::string_view Arguments::Peek() const {
    return rest.substr(0, rest.find_first_of(Blanks));
}

void Arguments::SkipBlanks() {
    // With only blanks left the search gives npos, which the minimum turns into the whole length.
    // A # starts a comment only where a word would begin.
    rest.remove_prefix(std::min(rest.find_first_not_of(Blanks), rest.size()));
    if (rest.starts_with('#')) rest = {};
}

std::string Arguments::Word() {
    if (IsEmpty()) throw engine::ArgumentError("An argument is missing.");
    std::string word(Peek());
    rest.remove_prefix(word.size());
    SkipBlanks();
    return word;
}

bool Arguments::Take(std::string_view word) {
    if (Peek() != word) return false;
    Word();
    return true;
}

double Arguments::Number() {
    const std::string word = Word();
    if (const auto number = engine::ParseNumber(word)) return *number;
    throw engine::ArgumentError("\"" + word + "\" is no number.");
}

engine::Json Arguments::JsonValue() {
    // Empties the view, so the caller finds no arguments left over.
    return engine::ParseJson(std::exchange(rest, {}), engine::JsonPlace("The value"));
}

}
