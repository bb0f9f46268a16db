/*
 * Decodes UTF-8 one character at a time by cutting bytes off the front of the caller's view;
 * counting runs the same decoder over its own copy of the view.
 */
#include "engine/core/utf8.h"

#include <bit>

namespace engine {

char32_t TakeCodePoint(std::string_view& utf8) {
    const auto lead = static_cast<unsigned char>(utf8.front());
    utf8.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return ReplacementMark;

    char32_t code = lead & (0x7Fu >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit stays in the text, so it can start the next character.
        if (utf8.empty() || (utf8.front() & 0xC0) != 0x80) return ReplacementMark;
        code = code << 6 | (utf8.front() & 0x3F);
        utf8.remove_prefix(1);
    }

    // Rejects overlong forms: C0 80 decodes to 0, below the 0x80 that two bytes must reach.
    constexpr char32_t SmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < SmallestOfLength[length] || code > 0x10FFFF || isSurrogate ? ReplacementMark : code;
}

size_t CountCodePoints(std::string_view utf8) {
    size_t count = 0;
    for (; !utf8.empty(); ++count) TakeCodePoint(utf8);
    return count;
}

}
