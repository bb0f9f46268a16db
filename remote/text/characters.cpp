#include "remote/text/characters.h"

#include <algorithm>

#include "engine/core/utf8.h"
#include "remote/text/default_ignorable.h"

namespace Tolmark::Tools {

bool IsWhiteSpace(char32_t character) {
    constexpr std::u32string_view Others = U" \x85\u00A0\u1680\u2028\u2029\u202F\u205F\u3000";
    return (character >= '\t' && character <= '\r') || (character >= 0x2000 && character <= 0x200A) ||
           Others.find(character) != Others.npos;
}

bool IsDecimalDigit(char32_t character) {
    // The zero of each run of ten digits in Unicode's basic plane.
    static constexpr char32_t Zeros[] = {0x0030, 0x0660, 0x06F0, 0x07C0, 0x0966, 0x09E6, 0x0A66, 0x0AE6, 0x0B66, 0x0BE6,
                                         0x0C66, 0x0CE6, 0x0D66, 0x0DE6, 0x0E50, 0x0ED0, 0x0F20, 0x1040, 0x1090, 0x17E0,
                                         0x1810, 0x1946, 0x19D0, 0x1A80, 0x1A90, 0x1B50, 0x1BB0, 0x1C40, 0x1C50, 0xA620,
                                         0xA8D0, 0xA900, 0xA9D0, 0xA9F0, 0xAA50, 0xABF0, 0xFF10};
    return std::ranges::any_of(Zeros, [=](char32_t zero) { return character >= zero && character < zero + 10; });
}

bool IsInvisible(char32_t character) {
    const auto isIn = [=](const std::pair<char32_t, char32_t>& range) {
        return character >= range.first && character <= range.second;
    };
    // The joiners and the variation selectors.
    constexpr std::pair<char32_t, char32_t> Kept[] = {{0x200C, 0x200D}, {0xFE00, 0xFE0F}, {0xE0100, 0xE01EF}};
    // Not on Unicode's list, which leaves out what a renderer handles before it: controls, line and paragraph
    // separators, annotation marks.
    constexpr std::pair<char32_t, char32_t> Others[] = {{0x00, 0x1F}, {0x7F, 0x9F}, {0x2028, 0x2029}, {0xFFF9, 0xFFFB}};
    return std::ranges::any_of(Others, isIn) ||
           (std::ranges::any_of(DefaultIgnorable, isIn) && std::ranges::none_of(Kept, isIn));
}

bool IsUtf8(std::string_view bytes) {
    while (!bytes.empty()) {
        const bool isWrittenMark = bytes.starts_with("\uFFFD");
        if (engine::TakeCodePoint(bytes) == engine::ReplacementMark && !isWrittenMark) return false;
    }
    return true;
}

void SkipWhile(std::string_view& text, bool (*test)(char32_t)) {
    for (std::string_view rest = text; !rest.empty() && test(engine::TakeCodePoint(rest));) text = rest;
}

std::string_view Trim(std::string_view text, bool (*test)(char32_t)) {
    SkipWhile(text, test);
    std::size_t kept = 0;
    for (std::string_view rest = text; !rest.empty();) {
        if (!test(engine::TakeCodePoint(rest))) kept = text.size() - rest.size();
    }
    return text.substr(0, kept);
}

std::string_view Shorten(std::string_view text, std::size_t characters, std::size_t bytes) {
    std::size_t kept = 0;
    for (std::string_view rest = text; !rest.empty() && characters > 0; --characters) {
        engine::TakeCodePoint(rest);
        if (text.size() - rest.size() > bytes) break;
        kept = text.size() - rest.size();
    }
    return text.substr(0, kept);
}

}
