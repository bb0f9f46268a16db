/*
 * Implements the parts of the observed variables that are not templates: their type descriptions,
 * wrapping integer arithmetic and text helpers that accept an absent text.
 */
#include "foundation/variables/observed_variables.h"

namespace Tolmark::Tools {
namespace {

/// Everything that Unicode counts as white space.
constexpr std::string_view WhiteSpace[] = {"\t",     "\n",     "\v",     "\f",     "\r",     " ",      "\u0085",
                                           "\u00a0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003", "\u2004",
                                           "\u2005", "\u2006", "\u2007", "\u2008", "\u2009", "\u200a", "\u2028",
                                           "\u2029", "\u202f", "\u205f", "\u3000"};

}

void BoolVariable::Describe(engine::TypeBuilder<BoolVariable>& type) {
    type.Base<BaseVariable>().Method("Toggle", &BoolVariable::Toggle);
}

void EmptyVariable::Describe(engine::TypeBuilder<EmptyVariable>& type) {
    // The base description is left out because it adds nothing for a value type without members.
    type.Method("Trigger", &EmptyVariable::Trigger);
}

// Signed overflow is undefined in C++, so the sum is formed unsigned: 2147483647 + 1 gives
// -2147483648.
int operator+(const IntVariable& a, const IntVariable& b) {
    return static_cast<int>(static_cast<unsigned>(a.Value()) + static_cast<unsigned>(b.Value()));
}

int operator-(const IntVariable& a, const IntVariable& b) {
    return static_cast<int>(static_cast<unsigned>(a.Value()) - static_cast<unsigned>(b.Value()));
}

bool StringVariable::IsNullOrWhiteSpace() const {
    if (!Value()) return true;
    for (std::string_view rest = *Value(); !rest.empty();) {
        const auto* blank =
            std::ranges::find_if(WhiteSpace, [&](auto candidate) { return rest.starts_with(candidate); });
        if (blank == std::end(WhiteSpace)) return false;
        rest.remove_prefix(blank->size());
    }
    return true;
}

std::string operator+(const StringVariable& a, const StringVariable& b) {
    return a.Value().value_or("") + b.Value().value_or("");
}

std::string operator+(const StringVariable& a, std::string_view b) {
    // value_or returns a copy here, so appending does not change the stored text.
    return a.Value().value_or("").append(b);
}

std::string operator+(std::string_view a, const StringVariable& b) {
    return std::string(a) + b.Value().value_or("");
}

}
